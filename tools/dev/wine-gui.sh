#!/usr/bin/env bash
# Runs Windows programs with real windows: 64-bit Wine with its X11 driver and
# a virtual desktop, on a headless X server (Xvfb) that this script starts.
#
#   wine-gui.sh PREFIX --start-session [--owner PID] [--size WxH]
#       Starts Xvfb on a free display, creates or prepares the prefix for it
#       (virtual desktop of the given size, default 1024x768; Wine's own
#       fonts, Tahoma Bold made bold at every size; 96 DPI) and keeps one
#       wineserver alive. A watchdog ends the session when the owner process
#       (default: the caller) ends, so an interrupted test run leaves
#       nothing behind.
#   wine-gui.sh PREFIX --stop-session   stops exactly what --start-session started
#   wine-gui.sh PREFIX --display        prints the session's DISPLAY (":N")
#   wine-gui.sh PREFIX --dpi N          sets the prefix's DPI (LogPixels) for
#                                       programs started from then on
#   wine-gui.sh PREFIX PROGRAM [ARGS...]  runs a program on the session's display
#
# Programs never run without a live session: without an X display a Wine GUI
# program would hang instead of failing.
set -eu
prefix=$1
shift
session_file="$prefix.session"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
# A crash ends the process with its exception code instead of waiting on a
# debugger dialog; no Mono or Gecko install prompt.
export WINEDLLOVERRIDES="winedbg.exe,winemenubuilder.exe=d;mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=$(command -v wineserver)
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

die() {
  echo "wine-gui.sh: $*" >&2
  exit 1
}

# session_value KEY: a value of the session file, empty when there is none.
session_value() {
  [ -f "$session_file" ] || return 0
  sed -n "s/^$1=//p" "$session_file"
}

# is_process PID NAME: PID is alive and runs the program NAME (a PID of an
# earlier session may have been reused by then).
is_process() {
  [ -n "$1" ] && [ -r "/proc/$1/cmdline" ] && tr '\0' ' ' <"/proc/$1/cmdline" | grep -q -- "$2"
}

# end_process PID NAME: ends the process if it is still ours, waiting for it
# (10 s, then it is killed outright).
end_process() {
  is_process "$1" "$2" || return 0
  kill "$1" 2>/dev/null || return 0
  timeout 10 tail --pid="$1" -f /dev/null || kill -KILL "$1" 2>/dev/null || true
}

stop_session() {
  local watchdog xvfb
  watchdog=$(session_value watchdog)
  xvfb=$(session_value xvfb)
  # The watchdog calls this itself; it must not end its own caller.
  if [ "${BRENNIC_GUI_WATCHDOG:-}" != "$watchdog" ] && is_process "$watchdog" "tail --pid"; then
    # Its own process group: the shell and the tail it waits in.
    kill -- "-$watchdog" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    # Stops every Wine process of this prefix (the desktop included) before
    # their display goes away.
    timeout 30 "$server" -k >/dev/null 2>&1 || true
    timeout 30 "$server" -w >/dev/null 2>&1 || true
  fi
  end_process "$xvfb" Xvfb
  rm -f "$session_file"
}

# start_xvfb WxH: starts Xvfb on a display it picks itself; sets $display
# and $xvfb_pid.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/brennic-xvfb.XXXXXX")
  mkfifo "$fifo"
  # The server gets no terminal and none of our output streams: CTest waits
  # until every holder of a test's output has closed it.
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$fifo" </dev/null \
    >"$prefix.xvfb.log" 2>&1 9>&- &
  xvfb_pid=$!
  local number=""
  exec 4<"$fifo"
  rm -f "$fifo"
  read -r -t 30 -u 4 number || true
  exec 4<&-
  if [ -z "$number" ]; then
    end_process "$xvfb_pid" Xvfb
    die "Xvfb did not start (see $prefix.xvfb.log)"
  fi
  display=":$number"
}

# The prefix is made once; later sessions only restart its server.
prepare_prefix() {
  local size=$1
  if [ ! -f "$prefix/.brennic-gui-ready" ]; then
    mkdir -p "$prefix"
    timeout 300 "$wine" wineboot -i >/dev/null 2>&1 </dev/null || true
    # The server writes the registry files when it ends, not when wineboot
    # returns: wait for it before looking for them.
    timeout 120 "$server" -w >/dev/null 2>&1 || true
    [ -f "$prefix/system.reg" ] || die "wineboot could not create the prefix"
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    touch "$prefix/.brennic-gui-ready"
  fi
  install_fonts
  "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f >/dev/null 2>&1
  set_dpi 96
  # Driver and desktop settings apply from the next server start.
  timeout 30 "$server" -w >/dev/null 2>&1 || true
}

# Wine's own faces, so that Tahoma and "MS Shell Dlg" are the real ones
# (without them they fall back to other faces and caption buttons draw as
# letters), with a Tahoma Bold that is bold at every size: Wine's is bold only
# up to 12 pixels (docs/testing-gui.md, "Fonts"). Prefixes made before the
# bold face get it at their next session.
install_fonts() {
  local fonts="$prefix/drive_c/windows/Fonts" marker="$prefix/.brennic-gui-fonts"
  [ -f "$marker" ] && return
  command -v fontforge >/dev/null || die "fontforge is missing (tools/dev/prerequisites.sh)"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/*.ttf "$fonts/"
  timeout 300 fontforge -lang=py -script "$(dirname "$self")/bold_tahoma.py" \
    /usr/share/wine/fonts/tahomabd.ttf "$fonts/tahomabd.ttf" >"$prefix.fonts.log" 2>&1 </dev/null ||
    die "cannot make the bold Tahoma (see $prefix.fonts.log)"
  touch "$marker"
}

set_dpi() {
  case "$1" in
    '' | *[!0-9]*) die "--dpi wants a number, got '$1'" ;;
  esac
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 </dev/null || die "cannot set LogPixels"
}

start_session() {
  local owner=$PPID size=1024x768
  while [ $# -gt 0 ]; do
    case "$1" in
      --owner) owner=$2 ;;
      --size) size=$2 ;;
      *) die "unknown option $1" ;;
    esac
    shift 2
  done
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  # What an interrupted run of this build tree left behind.
  stop_session
  trap stop_session EXIT
  start_xvfb "$size"
  printf 'display=%s\nxvfb=%s\n' "$display" "$xvfb_pid" >"$session_file"
  export DISPLAY=$display
  prepare_prefix "$size"
  # Returns once the server listens (it then goes on in the background), so
  # wineboot finds it instead of racing it and starting a short-lived one.
  "$server" -p >/dev/null 2>&1 </dev/null 9>&- || true
  # The prefix's system processes and the desktop start now, detached from
  # our output (started by the first test they would hold its output open).
  timeout 120 "$wine" wineboot >/dev/null 2>&1 </dev/null 9>&- || die "wineboot failed"
  BRENNIC_GUI_WATCHDOG_OWNER=$owner setsid bash -c '
    tail --pid="$BRENNIC_GUI_WATCHDOG_OWNER" -f /dev/null
    BRENNIC_GUI_WATCHDOG=$$ exec bash "$0" "$1" --stop-session' "$self" "$prefix" \
    </dev/null >/dev/null 2>&1 9>&- &
  printf 'watchdog=%s\n' "$!" >>"$session_file"
  trap - EXIT
  flock -u 9
}

# The display of a live session, or failure.
live_display() {
  local display xvfb
  display=$(session_value display)
  xvfb=$(session_value xvfb)
  [ -n "$display" ] && is_process "$xvfb" Xvfb ||
    die "no GUI session for $prefix (start one with --start-session)"
  echo "$display"
}

case "${1:-}" in
  --start-session)
    shift
    start_session "$@"
    ;;
  --stop-session)
    exec 9>"$prefix.lock"
    flock 9
    stop_session
    ;;
  --display)
    live_display
    ;;
  --dpi)
    DISPLAY=$(live_display)
    export DISPLAY
    set_dpi "${2:-}"
    ;;
  '')
    die "usage: wine-gui.sh PREFIX --start-session|--stop-session|--display|--dpi N|PROGRAM [ARGS...]"
    ;;
  *)
    DISPLAY=$(live_display)
    export DISPLAY
    exec "$wine" "$@"
    ;;
esac
