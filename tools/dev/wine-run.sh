#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine in a prefix owned by one build tree.
#   wine-run.sh PREFIX PROGRAM [ARGS...]   run a program (prefix created on first use)
#   wine-run.sh PREFIX --start-server      keep one wineserver alive for a test run
#   wine-run.sh PREFIX --stop-server       stop that wineserver and wait for it
set -eu
prefix=$1; shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
# A crash ends the process with its exception code instead of waiting on a
# debugger dialog; no Mono or Gecko install prompt.
export WINEDLLOVERRIDES="winedbg.exe,winemenubuilder.exe=d;mscoree,mshtml="
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=$(command -v wineserver)

create_prefix() {
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.brennic-ready" ]; then
    mkdir -p "$prefix"
    "$wine" wineboot -i >/dev/null 2>&1 || true
    # Without a display, windows (hidden ones included) need the null driver.
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    "$server" -w
    touch "$prefix/.brennic-ready"
  fi
  flock -u 9
}

case "${1:-}" in
  --start-server)
    create_prefix
    # Returns once the server listens (it then goes on in the background), so
    # the next line finds it instead of racing it and starting a short-lived one.
    "$server" -p >/dev/null 2>&1 </dev/null || true
    # Start the prefix's system processes now, detached from our output: started
    # by the first test they would inherit its output pipe and hold the run open.
    "$wine" wineboot >/dev/null 2>&1 </dev/null
    exit 0 ;;
  --stop-server)
    "$server" -k >/dev/null 2>&1 || true
    "$server" -w >/dev/null 2>&1 || true
    exit 0 ;;
esac

create_prefix
exec "$wine" "$@"
