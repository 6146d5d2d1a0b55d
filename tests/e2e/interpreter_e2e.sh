#!/usr/bin/env bash
# End-to-end checks of the interpreter under Wine: small scripts packed with
# brennic-pack run through the real engine and launch_probe (full exit code,
# windows, answered message boxes); the exit code, the boxes and the trace log
# show which lines ran.
#
#   interpreter_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                      --probe EXE --pack BRENNIC_PACK --work DIR
set -u
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
require_pack
fresh_work res
echo "readme" >"$work/res/readme.txt"
echo "database" >"$work/db.msi"
start_wine_server

# package NAME SCRIPT-LINES...: $work/NAME/setup.exe running those lines;
# brennic-pack's warnings go to $work/NAME.warnings.
package() {
  local name=$1; shift
  {
    printf '[product]\nproduct-code = {2E4B6D8F-1A3C-4E5F-8A9B-0C1D2E3F4A5B}\n'
    printf 'title = Norla\nversion = 1.0\nbuild-mode = 1\n'
    printf 'revision-code = {3F5C7E9A-2B4D-4F6A-9B0C-1D2E3F4A5B6C}\n\n[script]\n'
    printf '%s\n' "$@"
  } >"$work/$name.src"
  "$pack" package "$work/$name.src" --engine "$engine" --out "$work/$name" --vek "$vek" \
    --res-folder "$work/res" --msi "$work/db.msi" >/dev/null 2>"$work/$name.warnings" ||
    fail "brennic-pack failed for $name: $(cat "$work/$name.warnings")"
}

# The interpreter's own lines of a trace log.
interpreter_lines() {
  iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' | grep '^    <' | grep -v -e StubSize \
    -e StubData -e GlobalLists -e SupportDir -e ExtractArchive -e ExtractResource \
    -e ResourcePath -e Dialogs
}

# Blocks, "Else If" chains, a counted "GoTo Label" loop, "Ignore" and unknown
# commands: the exit code is the loop count only when every branch went right.
current=blocks_and_jumps
package blocks \
  'Set Variable | X | 1' \
  'Set Variable | N | 0' \
  'Set Variable | TRAIL | start' \
  'If | X | 0 | 2 | FALSE' \
  'Set Variable | TRAIL | wrong-if' \
  'Else If | X | 0 | 1 | FALSE' \
  'Set Variable | TRAIL | $TRAIL$-first' \
  'Else If | X | 0 | 1 | FALSE' \
  'Set Variable | TRAIL | wrong-second' \
  'Else' \
  'Set Variable | TRAIL | wrong-else' \
  'End' \
  'Label | LOOP' \
  'Mathematics | $N$ | 1 | 0 | N' \
  'If | N | 0 | 40 | FALSE' \
  'GoTo Label | done' \
  'End' \
  'GoTo Label | loop' \
  'Label | DONE' \
  'Code Folding Region | x' \
  'If | TRAIL | 0 | start-first | FALSE' \
  'Terminate with Exit Code | $N$' \
  'End' \
  'Terminate with Exit Code | 1'
log="$work/blocks/setup.log"
run blocks /s "/l=$(winpath "$log")"
expect_eq "$exit_code" 40 "exit code"
expect_eq "$(interpreter_lines "$log" | tr '\n' ' ')" \
  "    <Variables>     </Variables>     <CompileScript>     </CompileScript>     <BootStrap>     </BootStrap>     <zeth>     </zeth>     <ExitScript>     </ExitScript> " \
  "interpreter log lines"
# The command no handler knows is named once, by the trace log and by the pack.
expect_eq "$(iconv -f UTF-16LE -t UTF-8 "$log" | tr -d '\r' | grep 'No handler')" \
  '    No handler for "Code Folding Region": its lines are passed over' "passed-over command in the log"
expect_eq "$(grep -c 'Code Folding Region' "$work/blocks.warnings")" 1 "brennic-pack warning"

# A handler error on line 12 ends the script there: a box names the line,
# nothing after it runs (line 13 would set exit code 77); silent: no box.
current=runtime_error
lines=()
for i in 1 2 3 4 5 6 7 8 9 10 11; do lines+=("Set Variable | V$i | $i"); done
package failing "${lines[@]}" 'Set Variable | PROGRESS | abc' 'Terminate with Exit Code | 77'
run failing
expect_eq "$exit_code" 0 "exit code"
printf '%s\n' "$messages" |
  grep -qx "message Norla - Brennic Wizard|Runtime error in setup script:Line 12: 'abc' is not a valid integer value" ||
  fail "no runtime error box for line 12: $output"
log="$work/failing/setup.log"
run failing /s "/l=$(winpath "$log")"
expect_eq "$exit_code" 0 "silent exit code"
expect_eq "$messages" "" "silent run shows no box"
interpreter_lines "$log" | grep -q '^    <zeth>$' || fail "the script did not start"
interpreter_lines "$log" | grep -q '</zeth>\|ExitScript' && fail "normal end logged after an error"

# A script that fails validation ends the process with 314 before any line,
# without a box even when not silent.
current=validation_failure
package invalid 'Set Variable | A | 1' 'If | UNDECLARED | 0 | 1 | FALSE' 'End' \
  'Terminate with Exit Code | 5'
run invalid
expect_eq "$exit_code" 314 "exit code"
expect_eq "$messages" "" "no box"
log="$work/invalid/setup.log"
run invalid /s "/l=$(winpath "$log")"
expect_eq "$exit_code" 314 "silent exit code"
# The trace log keeps why and where: the line after "<CompileScript>".
expect_eq "$(iconv -f UTF-16LE -t UTF-8 "$log" | tr -d '\r' | tail -n 2 | tr '\n' '|')" \
  "    <CompileScript>|    Validation failed on line 2: \"If\" parameter 1: variable \"UNDECLARED\" is not defined|" \
  "validation failure in the trace log"

finish "interpreter e2e"
