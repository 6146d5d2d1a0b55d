#!/usr/bin/env bash
# Makes the UTF-8 locales the tests under Wine use available (German and
# French by default, or those named, such as "fr_FR"): Wine takes its user
# locale from LC_ALL. Needs the locales package.
set -eu
[ $# -gt 0 ] || set -- de_DE fr_FR
for name in "$@"; do
  if ! locale -a 2>/dev/null | grep -qix "${name//./\\.}\\.utf8"; then
    localedef -i "$name" -f UTF-8 "$name.UTF-8"
  fi
done
