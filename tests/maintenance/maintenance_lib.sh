# Sourced by the maintenance end-to-end drivers with their arguments
#   --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#   --probe LAUNCH_PROBE --pack BRENNIC_PACK --work DIR [--fixture DFM]
# Gives a fresh work folder, the reporting helpers, registry queries in the
# engine's default view, and the ways to start the engine: from the setup
# folder, or as Programs and Features starts what the uninstall entry names.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_arguments.sh"
source "$here/e2e_checks.sh"
require_pack
fresh_work

linuxpath() { local p=${1//\\//}; echo "$drive_c/${p#C:/}"; }
# reg_value KEY NAME: the data of a string value in the engine's default
# (32-bit) view, or nothing.
reg_value() {
  if [ -z "$2" ]; then
    wine reg query "$1" /ve /reg:32 | sed -n "s/^ *(Default) *REG_[A-Z_]* *//p"
  else
    wine reg query "$1" /v "$2" /reg:32 | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
  fi
}

key_exists() { "$wine_run" "$prefix" reg query "$@" >/dev/null 2>&1; }

start_wine_server
drive_c="$prefix/drive_c"

# start PROGRAM [ARGS...]: runs the engine silently, reporting into $out;
# sets $exit_code and $report. The probe's standard error is kept in
# $work/start.err, which the first failing check after the run prints.
start() {
  local program=$1
  shift
  rm -f "$out"
  last_run=start
  last_run_explained=0
  local output
  output=$("$wine_run" "$prefix" "$probe" "$program" /s "OUT=$(winpath "$out")" "$@" \
    2>"$work/start.err" | tr -d '\r')
  exit_code=$(printf '%s\n' "$output" | sed -n 's/^exit //p')
  report=$(tr -d '\r' <"$out" 2>/dev/null | head -n 1)
}
# from_entry VALUE-NAME [ARGS...]: starts what the uninstall entry's value
# says, the way Programs and Features does: the quoted program with the
# arguments after it.
from_entry() {
  local name=$1
  shift
  local command program arguments
  command=$(reg_value "$uninstall_key" "$name")
  program=$(printf '%s' "$command" | sed -n 's/^"\([^"]*\)".*/\1/p')
  read -r -a arguments <<<"$(printf '%s' "$command" | sed 's/^"[^"]*" *//')"
  [ -n "$program" ] || { fail "no $name in the uninstall entry"; return 1; }
  start "$program" "${arguments[@]}" "$@"
}
