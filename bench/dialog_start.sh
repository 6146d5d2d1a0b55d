#!/usr/bin/env bash
# Time from the engine's start to its first wizard page on the screen, for a
# package whose script displays 10 dialogs (all preloaded at start-up), as a
# ratio against the bare Win32 window, both under Wine in the same run
# (bench/time_to_window.sh). The wizard asks before it closes, so each run's
# engine is ended once its page is seen.
#
#   bench/dialog_start.sh WIN64_BUILD NATIVE_BUILD [--runs N]
#
# WIN64_BUILD holds the engine, vek.lib and the GUI test programs;
# NATIVE_BUILD holds brennic-pack.
set -eu
usage() {
  echo "usage: bench/dialog_start.sh WIN64_BUILD NATIVE_BUILD [--runs N]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
win64=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
pack="$native/tools/pack/brennic-pack"
[ -x "$pack" ] || { echo "build brennic-pack in the native preset first" >&2; exit 1; }
[ -f "$win64/engine/brennic.exe" ] || { echo "build the win64 preset first" >&2; exit 1; }

work="$win64/bench/dialog_start"
rm -rf "$work" && mkdir -p "$work/dialogs" "$work/res"
echo "database" >"$work/db.msi"
echo "readme" >"$work/res/readme.txt"
# Ten pages: the first a plain one, the others alternating a page of every
# control kind and a page of edits, a memo, a file list and buttons.
lines=("Display Dialog | page01 | RESULT | TRUE |  |  | FALSE")
cp "$here/tests/gui/wizard/name.dfm" "$work/dialogs/page01.dfm"
cp "$here/tests/gui/wizard/name.dfm.vekf" "$work/dialogs/page01.dfm.vekf"
for n in 02 03 04 05 06 07 08 09 10; do
  if [ $((10#$n % 2)) -eq 0 ]; then source_page="$here/tests/gui/dialogs/kinds.dfm"
  else source_page="$here/tests/gui/cases/cases.dfm"; fi
  cp "$source_page" "$work/dialogs/page$n.dfm"
  cp "$source_page.vekf" "$work/dialogs/page$n.dfm.vekf"
  lines+=("Display Dialog | page$n | RESULT | TRUE |  |  | FALSE")
done
cp "$here/tests/gui/dialogs/"*.htm "$work/res/"
printf '%s\n' '[product]' 'product-code = {6C7D8E9F-A0B1-4C2D-9E3F-4A5B6C7D8E9F}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {7D8E9FA0-B1C2-4D3E-8F4A-5B6C7D8E9FA0}' '' \
  '[script]' "${lines[@]}" >"$work/ten.src"
"$pack" package "$work/ten.src" --engine "$win64/engine/brennic.exe" --out "$work/setup" \
  --vek "$win64/archive/vek.lib" --res-folder "$work/res" --msi "$work/db.msi" \
  --dialogs "$work/dialogs" >/dev/null

bash "$here/bench/time_to_window.sh" "$win64" "$@" --caption "Norla Setup - Brennic Wizard" \
  --terminate -- "$work/setup/setup.exe"
