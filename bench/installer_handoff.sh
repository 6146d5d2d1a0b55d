#!/usr/bin/env bash
# What handing an installation to the installer through the engine costs:
# the engine's Apply Changes of a 200-file package (setup.exe run silently:
# start-up, the package edits, the hand-off file, the installer with the
# engine's message handler) against msiexec /i of the same package with the
# same properties and no user interface, both under Wine in one run.
#
#   bench/installer_handoff.sh WIN64_BUILD NATIVE_BUILD [RUNS]
#
# WIN64_BUILD holds engine/brennic.exe, media/vek.lib and
# tests/e2e/msi_probe.exe; NATIVE_BUILD holds tools/pack/brennic-pack. Each
# side installs RUNS times (default 5, interleaved so both meet the same
# load) after one warm-up run each; the product is removed after every
# install, untimed. Figures are medians and minimums of the wall-clock time
# of the whole program run: on a shared machine the fastest run of each side
# is the one least disturbed by other work, so the ratios of minimums are the
# ones to hold against the target there. Two more programs are timed alongside, to tell where the time
# goes: the same setup without its Apply Changes line (the engine's start-up
# and script) and a program that only loads msi.dll and asks for the
# product's state (a process start under Wine). The whole-run ratio is
# engine / msiexec; the hand-off ratio compares Apply Changes alone (engine
# minus its start-up) with the installation alone (msiexec minus a process
# start). Target: at most 1.1.
set -eu
usage() { echo "usage: bench/installer_handoff.sh WIN64_BUILD NATIVE_BUILD [RUNS]" >&2; exit 2; }
[ $# -ge 2 ] || usage
win64=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
runs=${3:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
# What the installer end-to-end tests build their packages with.
wine_run="$here/tools/dev/wine-run.sh"
# A prefix of its own: the engine's installs leave their cache and uninstall
# entry behind (msiexec /x removes only the product), which the tests'
# prefix must not see.
prefix="$win64/wineprefix-bench"
pack="$native/tools/pack/brennic-pack"
engine="$win64/engine/brennic.exe"
vek="$win64/media/vek.lib"
made=$(mktemp -d /tmp/brennic-handoff-bench.XXXXXX)
work=$made
# The work folder is used lower-cased (the engine lower-cases the paths its
# command line gives): the folder mktemp made may be another one.
trap 'rm -rf "$made" "$work"; "$wine_run" "$prefix" --stop-server >/dev/null 2>&1 || true' EXIT
source "$here/tests/e2e/installer_fixture.sh"
quietly() { "$wine_run" "$prefix" "$@" >/dev/null 2>&1; }

product="{2F4E6A8C-0B1D-4E3F-9A5B-7C9D1E3F5A7B}"
target='C:\brennic-handoff-bench\'

echo "== packing a 200-file product"
mkdir -p "$work/files/sub"
for i in $(seq 1 200); do
  folder="$work/files"
  [ "$i" -le 100 ] || folder="$work/files/sub"
  head -c $((1024 + i * 37)) /dev/zero | tr '\0' "$(printf "\\$(printf '%03o' $((97 + i % 26)))")" \
    >"$folder/file$i.txt"
done
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = Brennic Handoff Bench
publisher = Oldavo
version = 1.0.0
build-mode = 1
revision-code = {3A5F7B9D-1C2E-4F40-8B6C-8DAE2F406B8C}

[script]
Set Variable | TARGETDIR | $target
Display Dialog | progress | SHOWN | FALSE |  |  | FALSE
@header=1A Install Files | OFFLINE | files | \$TARGETDIR\$
Apply Changes | progress | RESULT | TRUE | FALSE
SOURCE
progress_dialog
out="$work/setup"
pack_setup "$work/product.src" "$out" --vek "$vek" --dialogs "$work/dialogs" --authored-msi data

sed '/Apply Changes/d' "$work/product.src" >"$work/startup.src"
pack_setup "$work/startup.src" "$work/startup" --vek "$vek" --dialogs "$work/dialogs" \
  --authored-msi data

# msiexec gets the package as the engine leaves it before its installer call
# (the line's properties in the Property table, word count 8), untimed, and
# the engine's command line.
cp "$out/setup.msi" "$work/direct.msi"
quietly "$win64/tests/e2e/msi_probe.exe" edit "$(winpath "$work/direct.msi")" A1A=TRUE "P1A_1=$target"
data="$(winpath "$out/data")\\"
msiexec_line=(/i "$(winpath "$work/direct.msi")" /qn ADDLOCAL=ALL 'ALLUSERS=""'
  ARPSYSTEMCOMPONENT=1 ARPNOREMOVE=1 ARPNOMODIFY=1 ARPNOREPAIR=1 "ARPINSTALLLOCATION=$target"
  "SRCDIR=$data" "SOURCELIST=$data" REBOOT=R)

installed() { [ -f "$prefix/drive_c/brennic-handoff-bench/sub/file200.txt" ]; }
# A product not installed makes msiexec fail: nothing to remove then.
remove() { quietly msiexec /x "$product" /qn || true; }
remove
engine_run() { quietly "$(winpath "$out/setup.exe")" /s; }
msiexec_run() { quietly msiexec "${msiexec_line[@]}"; }
startup_run() { quietly "$(winpath "$work/startup/setup.exe")" /s; }
process_run() { quietly "$win64/tests/e2e/msi_probe.exe" state "$product" || true; }
# timed SIDE: milliseconds of one run of SIDE; an install is checked and
# removed.
timed() {
  local start end
  start=$(date +%s%N)
  "$1_run"
  end=$(date +%s%N)
  case "$1" in
    engine | msiexec)
      installed || { echo "the $1 run installed nothing" >&2; exit 1; }
      remove
      ;;
  esac
  echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
minimum() { printf '%s\n' "$@" | sort -n | head -n 1; }

echo "== warm-up"
for side in engine msiexec startup process; do timed "$side" >/dev/null; done
engine_times=()
msiexec_times=()
startup_times=()
process_times=()
for run in $(seq 1 "$runs"); do
  engine_times+=("$(timed engine)")
  msiexec_times+=("$(timed msiexec)")
  startup_times+=("$(timed startup)")
  process_times+=("$(timed process)")
  echo "run $run: engine ${engine_times[-1]} ms, msiexec ${msiexec_times[-1]} ms," \
    "engine start-up ${startup_times[-1]} ms, process start ${process_times[-1]} ms"
done
# ratios STATISTIC: the four sides' figures under one statistic and the two
# ratios they give.
ratios() {
  local e m s p
  e=$("$1" "${engine_times[@]}")
  m=$("$1" "${msiexec_times[@]}")
  s=$("$1" "${startup_times[@]}")
  p=$("$1" "${process_times[@]}")
  echo "$1: engine $e ms, msiexec /i $m ms, engine start-up $s ms, process start $p ms"
  awk -v e="$e" -v m="$m" -v s="$s" -v p="$p" -v what="$1" 'BEGIN {
    printf "  %s whole-run ratio engine/msiexec: %.2f\n", what, e / m
    printf "  %s hand-off ratio Apply Changes/installation: %.2f (target at most 1.10)\n", what,
      (e - s) / (m - p)
  }'
}
ratios median
ratios minimum
