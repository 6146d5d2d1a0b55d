#!/usr/bin/env bash
# End-to-end checks of dialog preloading under Wine: setups packed with their
# dialogs (brennic-pack --dialogs) load every enabled "Display Dialog" line's
# definition and rule file before the script starts; a definition that cannot
# be read ends the run on start-up's error path, with the file and the reason
# in the trace log and, unless silent, in the box.
#
#   dialogs_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                  --probe EXE --pack BRENNIC_PACK --work DIR --fixture DFM
# --fixture: a valid definition in the text form (its rule file beside it).
set -u
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
require_pack
fresh_work dialogs res
echo "database" >"$work/db.msi"
echo "readme" >"$work/res/readme.txt"
start_wine_server

# Two dialogs: the fixture as written and in the binary form.
cp "$fixture" "$work/dialogs/welcome.dfm"
cp "$fixture.vekf" "$work/dialogs/welcome.dfm.vekf"
"$pack" dialog-to-binary "$fixture" "$work/dialogs/licence.dfm" >/dev/null ||
  fail "brennic-pack could not convert the fixture"
: >"$work/dialogs/licence.dfm.vekf"

# package NAME RESOURCES SCRIPT-LINES...: $work/NAME/setup.exe with the
# dialogs, the resource folder RESOURCES and those lines. The script ends
# with exit code 7 before its dialog lines: reaching it shows start-up
# preloaded every dialog without an error.
package() {
  local name=$1 resources=$2; shift 2
  {
    printf '[product]\nproduct-code = {2E4B6D8F-1A3C-4E5F-8A9B-0C1D2E3F4A5B}\n'
    printf 'title = Norla\nversion = 1.0\nbuild-mode = 1\n'
    printf 'revision-code = {3F5C7E9A-2B4D-4F6A-9B0C-1D2E3F4A5B6C}\n\n[script]\n'
    printf '%s\n' 'Terminate with Exit Code | 7' "$@"
  } >"$work/$name.src"
  "$pack" package "$work/$name.src" --engine "$engine" --out "$work/$name" --vek "$vek" \
    --res-folder "$resources" --msi "$work/db.msi" --dialogs "$work/dialogs" >/dev/null ||
    fail "brennic-pack failed for $name"
}

log_text() { iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r'; }

# Every enabled line's dialog is read, in either form; a disabled line's
# dialog is not looked for.
current=preloading
package preloading "$work/res" \
  'Display Dialog | welcome | | TRUE |  | TRUE | FALSE' \
  'Display Dialog | licence | | TRUE |  | TRUE | FALSE' \
  'Display Dialog | welcome | | TRUE |  | TRUE | FALSE' \
  '- Display Dialog | absent | | TRUE |  | TRUE | FALSE'
log="$work/preloading/setup.log"
run preloading /s "/l=$(winpath "$log")"
expect_eq "$exit_code" 7 "exit code"
log_text "$log" | grep -A1 '^    <Dialogs>$' | grep -qx '    </Dialogs>' ||
  fail "preloading logged more than its two lines: $(log_text "$log")"

# error_case NAME DIALOG EXPECTED-REASON [RESOURCE FILES...]: a setup whose
# only dialog line names DIALOG fails at start-up with exit code 11; the trace
# log ends the preloading with the reason, and without /s a box says it.
error_case() {
  local name=$1 dialog=$2 reason=$3; shift 3
  current=$name
  mkdir -p "$work/res_$name" && cp "$work/res/readme.txt" "$work/res_$name/"
  [ $# -gt 0 ] && cp "$@" "$work/res_$name/"
  package "$name" "$work/res_$name" "Display Dialog | $dialog | | TRUE |  | TRUE | FALSE"
  local log="$work/$name/setup.log"
  run "$name" /s "/l=$(winpath "$log")"
  expect_eq "$exit_code" 11 "silent exit code"
  expect_eq "$messages" "" "silent run shows no box"
  local text="Runtime error in install: $reason" line
  line=$(log_text "$log" | grep -A1 '^    <Dialogs>$' | tail -n 1)
  [[ "$line" == "    $text"* ]] || fail "no '$text' after <Dialogs>: $(log_text "$log")"
  log_text "$log" | grep -qx '</Brennic>' || fail "the run did not clean up: $(log_text "$log")"
  run "$name"
  expect_eq "$exit_code" 11 "exit code"
  [[ "$messages" == "message Brennic Wizard|$text"* ]] || fail "no box saying '$text': $output"
}

# A definition cut off in the middle of a component.
head -n 12 "$fixture" >"$work/broken.dfm"
: >"$work/broken.dfm.vekf"
error_case truncated broken "broken.dfm:13: a property, a component or \"end\" expected, found the end of the definition" \
  "$work/broken.dfm" "$work/broken.dfm.vekf"

# A binary definition cut off after its signature and class name.
printf 'TPF0\x0dTPoolTemplate' >"$work/cut.dfm"
: >"$work/cut.dfm.vekf"
error_case truncated_binary cut "cut.dfm: offset 18: the definition ends inside a component name" \
  "$work/cut.dfm" "$work/cut.dfm.vekf"

# A definition without its rule file.
cp "$fixture" "$work/norules.dfm"
error_case missing_rule_file norules "norules.dfm.vekf: cannot read the rule file" \
  "$work/norules.dfm"

# A line naming a dialog the setup does not carry.
error_case missing_definition nowhere "nowhere.dfm: cannot read the definition"

finish "dialog preloading e2e"
