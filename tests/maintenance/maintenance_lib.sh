# Sourced by the maintenance end-to-end drivers with their arguments
#   --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#   --probe LAUNCH_PROBE --pack BRENNIC_PACK --work DIR [--fixture DFM]
# Gives a fresh work folder, the reporting helpers, registry queries in the
# engine's default view, and the ways to start the engine: from the setup
# folder, or as Programs and Features starts what the uninstall entry names.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_arguments.sh"
[ -x "$pack" ] || { echo "brennic-pack not found at $pack (build the native preset first)"; exit 1; }
# The engine lower-cases paths given on its command line.
work=$(echo "$work" | tr 'A-Z' 'a-z')
rm -rf "$work" && mkdir -p "$work"

failures=0
current=""
fail() { echo "FAIL [$current]: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
winpath() { local p=${1//\//\\}; echo "Z:$p"; }
linuxpath() { local p=${1//\\//}; echo "$drive_c/${p#C:/}"; }
wine() { "$wine_run" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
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

"$wine_run" "$prefix" --start-server >/dev/null 2>&1
drive_c="$prefix/drive_c"

# start PROGRAM [ARGS...]: runs the engine silently, reporting into $out;
# sets $exit_code and $report.
start() {
  local program=$1
  shift
  rm -f "$out"
  local output
  output=$(wine "$probe" "$program" /s "OUT=$(winpath "$out")" "$@")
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

# finish NAME: the verdict of the driver NAME.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1: all checks passed"
}
