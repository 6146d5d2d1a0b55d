#!/usr/bin/env bash
# The demo setup (tools/demo) against what it is measured by, under Wine on
# one virtual screen, in one run:
#   - start to the first page: setup.exe until its welcome page is on the
#     screen, against the bare Win32 program that opens one window
#     (tests/gui/bare_window.exe); the timer is the UI driver's, from
#     CreateProcess to the window being visible;
#   - start to the end of the silent install: setup.exe /s, against
#     msiexec /i /qn of the same database, given what the engine gives the
#     installer: the install lines' properties (taken from the engine's trace
#     log of an untimed run) in its Property table and the engine's command
#     line properties.
# The package is the demo's, packed without the language prompt: the first
# page is the welcome page in English. Each side runs N times (default 5,
# interleaved so both meet the same load) after one warm-up run; figures are
# medians. Every install is checked and removed, untimed: the engine's
# through its uninstall entry, msiexec's with msiexec /x.
#
#   bench/demo_setup.sh WIN64_BUILD NATIVE_BUILD [--runs N]
#
# WIN64_BUILD holds the engine, vek.lib, tests/gui/ui_driver.exe,
# tests/gui/bare_window.exe and tests/e2e/msi_probe.exe; NATIVE_BUILD holds
# brennic-pack.
set -eu
usage() {
  echo "usage: bench/demo_setup.sh WIN64_BUILD NATIVE_BUILD [--runs N]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
win64=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
shift 2
runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    *) usage ;;
  esac
done
here=$(cd "$(dirname "$0")/.." && pwd)
pack="$native/tools/pack/brennic-pack"
driver="$win64/tests/gui/ui_driver.exe"
reference="$win64/tests/gui/bare_window.exe"
probe="$win64/tests/e2e/msi_probe.exe"
for needed in "$pack" "$win64/engine/brennic.exe" "$driver" "$reference" "$probe"; do
  [ -f "$needed" ] || { echo "missing $needed: build the native and win64 presets first" >&2; exit 1; }
done
wine_gui="$here/tools/dev/wine-gui.sh"
prefix="$win64/wineprefix-bench-demo"
# Lower case: the engine lower-cases the paths its command line gives.
work=$(echo "$win64/bench/demo_setup" | tr 'A-Z' 'a-z')
rm -rf "$work" && mkdir -p "$work"
winpath() { local p=${1//\//\\}; echo "Z:$p"; }

echo "== packing the demo setup"
bash "$here/tools/demo/pack.sh" "$work" "$pack" "$win64/engine/brennic.exe" \
  "$win64/archive/vek.lib" --no-language-prompt >"$work/pack.log" 2>&1 ||
  { cat "$work/pack.log"; exit 1; }
setup=$(winpath "$work/package/setup.exe")

bash "$wine_gui" "$prefix" --start-session --owner $$ >/dev/null
trap 'bash "$wine_gui" "$prefix" --stop-session >/dev/null 2>&1 || true' EXIT
wine() { bash "$wine_gui" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }

# shown_ms SELECTOR... -- PROGRAM...: one run, the milliseconds to the window.
shown_ms() { wine "$driver" time-window --timeout 120000 "$@" | sed -n 's/^shown //p'; }
# The wizard asks before it closes: its engine is ended once the page is seen.
first_page_run() { shown_ms --caption "Norla Demo Setup - Brennic Wizard" --terminate -- "$setup"; }
window_run() { shown_ms --class BrennicReferenceWindow --close -- "$reference"; }

product="{7D1E2F30-4A5B-4C6D-8E9F-0A1B2C3D4E5F}"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Norla Demo'
# engine_remove: the engine's uninstall entry, as Programs and Features runs it.
engine_remove() {
  local command program arguments
  command=$(wine reg query "$uninstall_key" /v UninstallString /reg:32 |
    sed -n 's/^ *UninstallString *REG_[A-Z_]* *//p')
  [ -n "$command" ] || return 0
  program=$(printf '%s' "$command" | sed -n 's/^"\([^"]*\)".*/\1/p')
  read -r -a arguments <<<"$(printf '%s' "$command" | sed 's/^"[^"]*" *//')"
  wine "$program" /s "${arguments[@]}" >/dev/null
  # What the cached engine could not delete goes at the next restart.
  wine wineboot -r >/dev/null
}
engine_remove

# The properties the engine wrote into its package: the last value of each
# name in the trace log's property list (comma text, values with blanks in
# double quotes).
echo "== an untimed silent install for the engine's installer properties"
wine "$setup" /s "/l=$(winpath "$work/trace.log")" >/dev/null
target=$(wine reg query "$uninstall_key" /v InstallLocation /reg:32 |
  sed -n 's/^ *InstallLocation *REG_[A-Z_]* *//p')
# The last file of the product, where every install is checked.
target_folder=${target//\\//}
installed_file="$prefix/drive_c/${target_folder#[Cc]:/}atlas/sheet-2880.txt"
[ -f "$installed_file" ] || { echo "the silent install installed nothing" >&2; exit 1; }
engine_remove
properties=$(iconv -f UTF-16LE -t UTF-8 "$work/trace.log" | tr -d '\r' | sed 's/\xEF\xBB\xBF//' |
  sed -n '/^\*\*\* Properties \*\*\*$/{n;p;q}')
declare -A value
names=()
rest=$properties
while [ -n "$rest" ]; do
  fields=()
  for _ in 1 2; do
    if [[ $rest =~ ^\"([^\"]*)\"(,|$)(.*)$ ]] || [[ $rest =~ ^([^,]*)(,|$)(.*)$ ]]; then
      fields+=("${BASH_REMATCH[1]}")
      rest=${BASH_REMATCH[3]}
    fi
  done
  [ -n "${value[${fields[0]}]+set}" ] || names+=("${fields[0]}")
  value[${fields[0]}]=${fields[1]:-}
done
[ ${#names[@]} -gt 0 ] || { echo "no installer properties in the engine's trace log" >&2; exit 1; }
pairs=()
for name in "${names[@]}"; do pairs+=("$name=${value[$name]}"); done
cp "$work/package/setup.msi" "$work/direct.msi"
wine "$probe" edit "$(winpath "$work/direct.msi")" "${pairs[@]}" >/dev/null
# The engine's command line for a first install (its source folder is the
# package folder).
source_folder="$(winpath "$work/package")\\"
msiexec_line=(/i "$(winpath "$work/direct.msi")" /qn ADDLOCAL=ALL ALLUSERS=1 ARPSYSTEMCOMPONENT=1
  ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 "ARPINSTALLLOCATION=$target" "SRCDIR=$source_folder"
  "SOURCELIST=$source_folder" REBOOT=R)

engine_install_run() { wine "$setup" /s >/dev/null; }
msiexec_install_run() { wine msiexec "${msiexec_line[@]}" >/dev/null; }
engine_install_undo() { engine_remove; }
msiexec_install_undo() { wine msiexec /x "$product" /qn >/dev/null || true; }
# install_ms SIDE: milliseconds of one silent install; checked, then undone.
install_ms() {
  local start end
  start=$(date +%s%N)
  "$1_install_run"
  end=$(date +%s%N)
  [ -f "$installed_file" ] || { echo "the $1 run installed nothing" >&2; exit 1; }
  "$1_install_undo"
  echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "== warm-up"
window_run >/dev/null
first_page_run >/dev/null
install_ms engine >/dev/null
install_ms msiexec >/dev/null
window_times=()
page_times=()
engine_times=()
msiexec_times=()
for run in $(seq 1 "$runs"); do
  window_times+=("$(window_run)")
  page_times+=("$(first_page_run)")
  engine_times+=("$(install_ms engine)")
  msiexec_times+=("$(install_ms msiexec)")
  echo "run $run: bare window ${window_times[-1]} ms, first page ${page_times[-1]} ms," \
    "setup.exe /s ${engine_times[-1]} ms, msiexec /i /qn ${msiexec_times[-1]} ms"
done
window_ms=$(median "${window_times[@]}")
page_ms=$(median "${page_times[@]}")
engine_ms=$(median "${engine_times[@]}")
msiexec_ms=$(median "${msiexec_times[@]}")
awk -v w="$window_ms" -v p="$page_ms" -v e="$engine_ms" -v m="$msiexec_ms" -v n="$runs" 'BEGIN {
  printf "medians of %d: bare window %.1f ms, first page %.1f ms, setup.exe /s %d ms, msiexec /i /qn %d ms\n", n, w, p, e, m
  printf "start to the first page / bare Win32 window: %.2f\n", p / w
  printf "start to the end of the silent install / msiexec /i /qn: %.2f\n", e / m
}'
