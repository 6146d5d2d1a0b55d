# Sourced by the GUI test scripts. Reads the options CTest passes them,
#   --wine-gui SCRIPT --prefix DIR --driver EXE --work DIR [--NAME VALUE...]
# (every --some-name VALUE becomes the variable some_name), and provides:
#   gui_run PROGRAM [ARGS...]        a Windows program on the session's display
#   gui_start NAME PROGRAM [ARGS...] the same in the background, output in
#                                    $work/NAME.out; sets $started_pid
#   gui_wait_exit PID [SECONDS]      waits for a started program (default 120 s);
#                                    sets $exit_code (8 bits, as Linux sees it)
#   ui COMMAND ...                   the UI driver (docs/testing-gui.md)
#   gui_dpi N                        the DPI of programs started from now on
#   gui_screenshot NAME [SELECTOR...] the screen, or the rectangle of the window
#                                    or control SELECTOR names, as $shots/NAME.png
#   run_cases CASE...                runs the cases, reports them, ends the script
# and the checks' vocabulary of the end-to-end tests (tests/e2e/e2e_checks.sh:
# fail, expect_eq, winpath, require_pack).
# Programs a test started are ended when it exits, and the DPI goes back to 96.
set -u

while [ $# -gt 0 ]; do
  case "$1" in
    --*) name=${1#--}; printf -v "${name//-/_}" '%s' "$2"; shift 2 ;;
    *) echo "unexpected argument $1" >&2; exit 2 ;;
  esac
done
for required in wine_gui prefix driver work; do
  [ -n "${!required:-}" ] || { echo "missing --${required//_/-}" >&2; exit 2; }
done

display=$("$wine_gui" "$prefix" --display) || exit 1
shots="$work/screenshots"
rm -rf "$work" && mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_checks.sh"
started_pids=()
dpi_changed=0

gui_run() { "$wine_gui" "$prefix" "$@"; }

gui_start() {
  local name=$1; shift
  "$wine_gui" "$prefix" "$@" >"$work/$name.out" 2>&1 </dev/null &
  started_pid=$!
  started_pids+=("$started_pid")
}

gui_wait_exit() {
  local pid=$1 seconds=${2:-120}
  if ! timeout "$seconds" tail --pid="$pid" -f /dev/null; then
    fail "program $pid still running after $seconds s"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  exit_code=$?
}

# The driver prints UTF-8 lines; Wine's console adds nothing, but a Windows
# program's stray CR is dropped all the same.
ui() { "$wine_gui" "$prefix" "$driver" "$@" | tr -d '\r'; return "${PIPESTATUS[0]}"; }

gui_dpi() {
  "$wine_gui" "$prefix" --dpi "$1"
  dpi_changed=1
}

gui_screenshot() {
  local name=$1; shift
  local file="$shots/$name.png"
  if [ $# -eq 0 ]; then
    import -display "$display" -window root "$file"
    return
  fi
  local rect
  rect=$(ui read rect "$@") || { fail "no rectangle for screenshot $name"; return 1; }
  read -r left top right bottom <<<"$rect"
  import -display "$display" -window root \
    -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$file"
}

gui_cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ "$dpi_changed" -eq 0 ] || "$wine_gui" "$prefix" --dpi 96
}
trap gui_cleanup EXIT

# run_cases CASE...: runs case_CASE for each (all, or those named in
# $GUI_CASES), reports them and ends the script with the verdict.
run_cases() {
  local c before
  for c in "$@"; do
    if [ -n "${GUI_CASES:-}" ] && [[ " $GUI_CASES " != *" $c "* ]]; then continue; fi
    current=$c
    before=$failures
    "case_$c"
    [ "$failures" -eq "$before" ] && echo "ok   $c"
  done
  echo "screenshots: $shots"
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
