#!/usr/bin/env bash
# Makes the German (Germany) UTF-8 locale available to the locale test under
# Wine, which takes its user locale from LC_ALL. Needs the locales package.
set -eu
if locale -a 2>/dev/null | grep -qix 'de_DE\.utf8'; then
  exit 0
fi
localedef -i de_DE -f UTF-8 de_DE.UTF-8
