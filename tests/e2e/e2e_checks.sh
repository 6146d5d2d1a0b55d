# Sourced by the end-to-end drivers (and bench/installer_handoff.sh) after
# e2e_arguments.sh, or after setting the variables it sets: the checks'
# vocabulary and the ways to run Windows programs.
#
#   require_pack             ends the driver when brennic-pack is not built
#   fresh_work [FOLDER...]   $work lower-cased and emptied, FOLDERs made below it
#   start_wine_server        one wineserver for all runs (the test fixture
#                            stops it; a second start while one runs does nothing)
#   fail MESSAGE             counts a failed check (says why the last run
#                            failed, when its probe wrote an error)
#   expect_eq ACTUAL EXPECTED WHAT
#   finish NAME              the driver's verdict and exit code
#   winpath PATH             the Windows path (Z:) of a Linux path
#   wine PROGRAM [ARGS...]   a program in the prefix: its output without CRs,
#                            its standard error dropped
#   run NAME [ARGS...]       $work/NAME/setup.exe through the launch probe
# Sets $failures and $current (the case that fail names).

failures=0
current=""
last_run=""
last_run_explained=1

require_pack() {
  [ -x "$pack" ] || { echo "brennic-pack not found at $pack (build the native preset first)" >&2; exit 1; }
}

# Paths are lower-cased by the engine where the command line gives them, and
# the Linux side is case-sensitive: the work folder is kept in lower case.
fresh_work() {
  work=$(echo "$work" | tr 'A-Z' 'a-z')
  rm -rf "$work" && mkdir -p "$work"
  local folder
  for folder in "$@"; do mkdir -p "$work/$folder"; done
}

start_wine_server() { "$wine_run" "$prefix" --start-server >/dev/null 2>&1; }

fail() {
  echo "FAIL [$current]: $*"
  failures=$((failures + 1))
  # A probe that died says why only on its standard error.
  if [ "$last_run_explained" -eq 0 ] && [ -s "$work/$last_run.err" ]; then
    echo "  the probe's standard error for $last_run ($work/$last_run.err):"
    sed 's/^/  | /' "$work/$last_run.err"
  fi
  last_run_explained=1
}

expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1: all checks passed"
  exit 0
}

winpath() { local p=${1//\//\\}; echo "Z:$p"; }

wine() { "$wine_run" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }

# run NAME [ARGS...]: runs $work/NAME/setup.exe through the launch probe
# ($probe: full exit code, windows, answered message boxes). The probe's
# output is kept in $work/NAME.out and its standard error in $work/NAME.err.
# Sets $output, $exit_code (the code the probe reported, else "none: " and
# the output) and $messages (the boxes' lines).
run() {
  local name=$1
  shift
  last_run=$name
  last_run_explained=0
  "$wine_run" "$prefix" "$probe" "$(winpath "$work/$name/setup.exe")" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || true
  output=$(tr -d '\r' <"$work/$name.out")
  exit_code=$(printf '%s\n' "$output" | sed -n 's/^exit //p')
  [ -n "$exit_code" ] || exit_code="none: $output"
  messages=$(printf '%s\n' "$output" | grep '^message ' || true)
}
