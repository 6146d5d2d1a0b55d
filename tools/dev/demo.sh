#!/usr/bin/env bash
# Packs the demo setup (tools/demo: Norla Demo, its wizard pages and their
# German and French texts) with brennic-pack and installs it under Wine:
#   - no DISPLAY: the wizard runs on a virtual screen (Xvfb) and this script
#     drives it through every page with the UI driver, taking a screenshot of
#     each; DEMO_LANGUAGE (English, German or French; default English) is the
#     language it chooses, DEMO_DPI (default 96) the screen's DPI;
#   - DISPLAY set: the wizard shows on that display and waits for you;
#   - --silent: setup.exe /s installs with the defaults, showing nothing.
# Then it checks the installed product, and runs the cached engine the way
# Programs and Features does: a repair (ModifyPath) after a file was deleted,
# and a removal (UninstallString), checking the files come back and go.
#   BRENNIC_NATIVE_BUILD / BRENNIC_WIN64_BUILD choose the build trees
#   (default build/native and build/win64).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
silent=0
case "${1:-}" in
  --silent) silent=1 ;;
  "") ;;
  *) echo "usage: demo.sh [--silent]" >&2; exit 2 ;;
esac
native=$(realpath "${BRENNIC_NATIVE_BUILD:-build/native}")
win64=$(realpath "${BRENNIC_WIN64_BUILD:-build/win64}")
pack=$native/tools/pack/brennic-pack
engine=$win64/engine/brennic.exe
vek=$win64/archive/vek.lib
probe=$win64/tests/e2e/launch_probe.exe
driver=$win64/tests/gui/ui_driver.exe
for needed in "$pack" "$engine" "$vek" "$probe" "$driver"; do
  [ -f "$needed" ] || { echo "missing $needed: build the native and win64 presets first" >&2; exit 1; }
done
language=${DEMO_LANGUAGE:-English}
dpi=${DEMO_DPI:-96}
case "$dpi" in
  96) suffix="" ;;
  [1-9][0-9] | [1-9][0-9][0-9]) suffix=".${dpi}dpi" ;;
  *) echo "DEMO_DPI is a number of dots per inch, not $dpi" >&2; exit 2 ;;
esac
case "$language" in
  English) caption="Norla Demo Setup" ;;
  German) caption="Setup von Norla Demo" ;;
  French) caption="Installation de Norla Demo" ;;
  *) echo "DEMO_LANGUAGE is English, German or French, not $language" >&2; exit 2 ;;
esac

# The engine lower-cases the paths it is given; Linux paths are not
# case-blind, so the demo works in a lower-case folder.
out=$(echo "$win64/demo" | tr 'A-Z' 'a-z')
prefix=$win64/wineprefix-demo
rm -rf "$out" && mkdir -p "$out"
winpath() { local p=${1//\//\\}; echo "Z:$p"; }

echo "== packing the demo setup"
bash tools/demo/pack.sh "$out" "$pack" "$engine" "$vek"
ls -l "$out/package"

# wine PROGRAM [ARGS...]: a Windows program in the demo's prefix, on the
# virtual screen, or on $DISPLAY when the person drives.
if [ -n "${DISPLAY:-}" ] && [ "$silent" -eq 0 ]; then
  wine() {
    WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64 \
      WINEDLLOVERRIDES="winedbg.exe,winemenubuilder.exe=d;mscoree,mshtml=" \
      /usr/lib/wine/wine64 "$@" 2>/dev/null | tr -d '\r'
  }
else
  wine_gui=$root/tools/dev/wine-gui.sh
  # Room for the wizard at 192 DPI (990 x 720 pixels inside its frame).
  "$wine_gui" "$prefix" --start-session --size 1280x1024 >/dev/null
  trap '"$wine_gui" "$prefix" --stop-session >/dev/null 2>&1 || true' EXIT
  "$wine_gui" "$prefix" --dpi "$dpi"
  wine() { "$wine_gui" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
fi
drive_c=$prefix/drive_c
title="Norla Demo"
# Windows opens text files with its editor; a fresh Wine prefix has the
# editor's file type but does not tie ".txt" to it. The finished page's
# readme needs that tie.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"

# reg_value KEY NAME: a string value in the engine's (32-bit) registry view.
reg_value() {
  wine reg query "$1" /v "$2" /reg:32 | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# product_value: the install folder the product wrote into the registry.
product_value() {
  wine reg query 'HKCU\Software\Oldavo\Norla Demo' /v InstallFolder |
    sed -n 's/^ *InstallFolder *REG_SZ *//p'
}
linuxpath() { local p=${1//\\//}; echo "$drive_c/${p#[Cc]:/}"; }

# setup PROGRAM [ARGS...]: runs the engine and waits for it; sets $exit_code.
setup() {
  exit_code=$(wine "$probe" "$@" | sed -n 's/^exit //p')
}

# from_entry VALUE-NAME: starts, silently, what the uninstall entry's value
# says, the way Programs and Features does: the quoted program, then its
# arguments.
from_entry() {
  local command program arguments
  command=$(reg_value "$uninstall_key" "$1")
  program=$(printf '%s' "$command" | sed -n 's/^"\([^"]*\)".*/\1/p')
  read -r -a arguments <<<"$(printf '%s' "$command" | sed 's/^"[^"]*" *//')"
  [ -n "$program" ] || { echo "FAILED: the uninstall entry has no $1" >&2; exit 1; }
  echo "$1: $command"
  setup "$program" /s "${arguments[@]}"
}

failures=0
check() {
  local what=$1
  shift
  if "$@"; then echo "  ok   $what"; else echo "  FAIL $what"; failures=$((failures + 1)); fi
}

# The product of an earlier demo run goes the way it came.
if [ -n "$(reg_value "$uninstall_key" UninstallString)" ]; then
  echo "== removing the Norla Demo an earlier run installed"
  from_entry UninstallString
fi

log=$out/setup.log
setup_exe=$(winpath "$out/package/setup.exe")
if [ "$silent" -eq 1 ]; then
  echo "== installing silently: setup.exe /s"
  setup "$setup_exe" /s "/l=$(winpath "$log")"
elif [ -n "${DISPLAY:-}" ]; then
  echo "== the wizard is on $DISPLAY: it is yours"
  # A person takes the time they need: the probe would end the run after
  # its minute for a hanging test.
  PROBE_TIMEOUT_MS=86400000 setup "$setup_exe" "/l=$(winpath "$log")"
else
  echo "== driving the wizard in $language on a virtual screen"
  source tests/gui/gui_lib.sh --wine-gui "$wine_gui" --prefix "$prefix" --driver "$driver" \
    --work "$out/wizard"
  trap 'gui_cleanup; "$wine_gui" "$prefix" --stop-session >/dev/null 2>&1 || true' EXIT
  # gui_lib brings the end-to-end checks' wine, for prefixes without a
  # screen: the demo's programs stay on its screen.
  wine() { "$wine_gui" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
  source tools/dev/demo_drive.sh
  drive_wizard
fi
echo "setup.exe ended with exit code $exit_code"
[ "$exit_code" = 0 ] || { echo "the installation did not complete (trace log: $log)" >&2; exit 1; }

location=$(reg_value "$uninstall_key" InstallLocation)
installed=$(linuxpath "$location")
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Norla\ Demo
product_files=(norla.txt readme.txt help/manual.txt atlas/sheet-0001.txt atlas/sheet-2880.txt)
echo "== installed in $location ($installed)"
for file in "${product_files[@]}"; do check "$file is there" test -f "$installed/$file"; done
check "the samples, not chosen, are not there" test ! -e "$installed/samples"
check "the Start menu shortcut is there" test -f "$menu/Norla Demo Readme.lnk"
check "HKCU\\Software\\Oldavo\\Norla Demo has InstallFolder = $location" \
  test "$(product_value)" = "$location"
check "the uninstall entry names the cached engine" \
  test -n "$(reg_value "$uninstall_key" UninstallString)"

echo "== repair: norla.txt deleted, then the entry's Change command"
rm -f "$installed/norla.txt"
from_entry ModifyPath
check "the repair ended with exit code 0" test "$exit_code" = 0
check "norla.txt is back" cmp -s "$installed/norla.txt" tools/demo/product/norla.txt

echo "== removal: the entry's Uninstall command"
from_entry UninstallString
check "the removal ended with exit code 0" test "$exit_code" = 0
# The engine ran from its cache: what it could not delete goes at the next
# restart.
wine wineboot -r >/dev/null
for file in "${product_files[@]}"; do check "$file is gone" test ! -e "$installed/$file"; done
check "the shortcut is gone" test ! -e "$menu/Norla Demo Readme.lnk"
check "the registry value is gone" test -z "$(product_value)"
check "the uninstall entry is gone" test -z "$(reg_value "$uninstall_key" UninstallString)"

[ -z "${shots:-}" ] || echo "== screenshots of the wizard's pages: $shots"
if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed (trace log: $log)"
  exit 1
fi
echo "all checks passed"
