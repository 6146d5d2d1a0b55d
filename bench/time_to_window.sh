#!/usr/bin/env bash
# Time from a program's start to its first window on the screen, under Wine
# with a virtual desktop on a headless X server, as a ratio against the bare
# reference program (tests/gui/bare_window.exe: one window, nothing else).
#
#   bench/time_to_window.sh WIN64_BUILD [--runs N] [--class CLASS | --caption TEXT]
#                           [--close | --terminate] [-- PROGRAM [ARG...]]
#
# WIN64_BUILD holds tests/gui/ui_driver.exe and tests/gui/bare_window.exe.
# Without a PROGRAM only the reference is measured. The window is the first
# visible top-level window of the program's process that matches the class
# or caption given (any, without one); with --close it is closed once seen,
# with --terminate its process is ended then (for a program that asks before
# it closes), else the program must end by itself. Each side runs N times
# (default 10, interleaved so both meet the same load) after one warm-up run;
# the figures are medians. The timer is the driver's: from CreateProcess to the window
# being visible, polled every 2 ms.
set -eu
usage() {
  echo "usage: bench/time_to_window.sh WIN64_BUILD [--runs N] [--class C | --caption T] [--close | --terminate] [-- PROGRAM [ARG...]]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
win64=$(cd "$1" && pwd)
shift
runs=10
selector=()
close=()
program=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --class | --caption) selector=("$1" "$2"); shift 2 ;;
    --close | --terminate) close=("$1"); shift ;;
    --) shift; program=("$@"); break ;;
    *) usage ;;
  esac
done
here=$(cd "$(dirname "$0")/.." && pwd)
wine_gui="$here/tools/dev/wine-gui.sh"
# A prefix of its own: a test run may hold the tree's GUI prefix meanwhile.
prefix="$win64/wineprefix-bench-gui"
driver="$win64/tests/gui/ui_driver.exe"
reference="$win64/tests/gui/bare_window.exe"
[ -f "$driver" ] && [ -f "$reference" ] || { echo "build the win64 preset first" >&2; exit 1; }

bash "$wine_gui" "$prefix" --start-session --owner $$
trap 'bash "$wine_gui" "$prefix" --stop-session' EXIT

# shown_ms SELECTOR... -- PROGRAM...: one run, the milliseconds to the window.
shown_ms() {
  bash "$wine_gui" "$prefix" "$driver" time-window --timeout 120000 "$@" | tr -d '\r' |
    sed -n 's/^shown //p'
}
reference_run() { shown_ms --class BrennicReferenceWindow --close -- "$reference"; }
program_run() { shown_ms "${selector[@]}" "${close[@]}" -- "${program[@]}"; }

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

reference_run >/dev/null
[ ${#program[@]} -eq 0 ] || program_run >/dev/null
reference_times=()
program_times=()
for _ in $(seq "$runs"); do
  reference_times+=("$(reference_run)")
  [ ${#program[@]} -eq 0 ] || program_times+=("$(program_run)")
done
reference_median=$(printf '%s\n' "${reference_times[@]}" | median)
printf 'bare Win32 window:  %8.1f ms (median of %d)\n' "$reference_median" "$runs"
if [ ${#program[@]} -gt 0 ]; then
  program_median=$(printf '%s\n' "${program_times[@]}" | median)
  printf '%-19s %8.1f ms (median of %d)   ratio %.2f\n' "$(basename "${program[0]}"):" \
    "$program_median" "$runs" "$(awk "BEGIN {print $program_median / $reference_median}")"
fi
