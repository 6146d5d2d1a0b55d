#!/usr/bin/env bash
# The wizard's flow in the real engine: one package (wizard_flow.src with the
# dialogs of tests/gui/wizard), each case a run of its own that the command
# line steers (CASE=...), driven like a user. The script writes what it saw
# into a file that the case compares.
#
#   wizard_flow_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --dialogs DIR --script SRC --work DIR
# (--vek: the gated library of gate_library.cpp, which can hold an extraction
# half way.)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack
command -v 7zz >/dev/null || { echo "7zz is missing (tools/dev/prerequisites.sh)"; exit 1; }

# Four files of equal size: half way through the extraction is the end of
# the second.
mkdir -p "$work/res" "$work/quarters"
for quarter in 1 2 3 4; do head -c 262144 /dev/urandom >"$work/quarters/q$quarter.bin"; done
(cd "$work/quarters" && 7zz a -mx0 "$work/res/quarters.7z" q1.bin q2.bin q3.bin q4.bin >/dev/null) ||
  { echo "7zz failed"; exit 1; }
echo "database" >"$work/db.msi"
"$pack" package "$script" --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --msi "$work/db.msi" --dialogs "$dialogs" >/dev/null ||
  { echo "brennic-pack failed"; exit 1; }

welcome=(--caption-has "Welcome to Norla")
details=(--caption-has "Details")
folder=(--caption-has "Destination")
working=(--caption-has "Working")

# The target folder of every run: only its first folder exists, so the
# folder browser keeps the tail "Norla\Sub".
# The folder browser finds folders of the prefix's drive C.
mkdir -p "$work/target" "$prefix/drive_c/brennic_wizard_flow/chosen"
target=$(winpath "$work/target/Norla/Sub")
chosen='C:\brennic_wizard_flow\chosen'

# start_setup NAME CASE [ARGS...]: runs the setup for CASE writing into
# $work/NAME.txt; sets $engine_pid and $out.
start_setup() {
  local name=$1 case=$2
  shift 2
  out="$work/$name.txt"
  gui_start "$name" "$work/setup/setup.exe" "CASE=$case" "OUT=$(winpath "$out")" \
    "TARGETDIR=$target" "WORK=$(winpath "$work/$name")" "$@"
  engine_pid=$started_pid
}

# page SELECTOR...: waits for a page to show.
page() {
  ui wait-window "$@" --timeout 60000 >/dev/null && return
  fail "page $* did not show; on screen: $(ui windows)"
  return 1
}

# answer_was TEXT SELECTOR...: the page's label shows the result the script
# last saw.
answer_was() {
  local text=$1
  shift
  ui wait text "Last answer: $text" "$@" --name AnswerLabel >/dev/null ||
    fail "$* does not show 'Last answer: $text': $(ui read text "$@" --name AnswerLabel)"
}

# finished EXPECTED: the run ended well and the script wrote EXPECTED.
finished() {
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "$1" "what the script wrote"
}

wizard_result() {
  printf '%s\n' "wizard=$1" "code=$2 note=" "typical=$3 custom=$4" "target=$5"
}

# Next, Back, Next, Next, Finish through three pages, the skipped page never
# showing; on the way: the code edit hands the focus on at its fifth
# character, the radio buttons write both variables, and the folder browser
# keeps the target's tail.
case_wizard() {
  start_setup wizard wizard
  page "${welcome[@]}" --name NextButton || return
  answer_was BEGIN "${welcome[@]}"
  ui click "${welcome[@]}" --name NextButton || fail "cannot click Next"
  page "${details[@]}" --name CodeEdit || return
  answer_was NEXT "${details[@]}"
  [ -z "$(ui windows --caption-has "Never shown")" ] || fail "the skipped page showed"

  ui click "${details[@]}" --name BackButton || fail "cannot click Back"
  page "${welcome[@]}" --name NextButton || return
  answer_was BACK "${welcome[@]}"
  ui click "${welcome[@]}" --name NextButton || fail "cannot click Next"
  page "${details[@]}" --name CodeEdit || return
  answer_was NEXT "${details[@]}"

  ui type "ABCD" "${details[@]}" --name CodeEdit || fail "cannot type the code"
  expect_eq "$(ui read focused "${details[@]}" --name CodeEdit)" 1 "focus after four characters"
  ui type "ABCDE" "${details[@]}" --name CodeEdit || fail "cannot type the code"
  ui wait focused 1 "${details[@]}" --name NoteEdit >/dev/null ||
    fail "the fifth character did not move the focus to the next edit"
  ui check on "${details[@]}" --name CustomRadio || fail "cannot choose Custom"
  expect_eq "$(ui read checked "${details[@]}" --name TypicalRadio)" 0 "Typical after Custom"
  gui_screenshot wizard-details "${details[@]}"
  ui click "${details[@]}" --name NextButton || fail "cannot click Next"

  page "${folder[@]}" --name TargetEdit || return
  answer_was NEXT "${folder[@]}"
  expect_eq "$(ui read text "${folder[@]}" --name TargetEdit)" "$target" "target shown"
  ui click "${folder[@]}" --name BrowseButton || fail "cannot click Browse"
  local browsed
  browsed=$(ui browse ok "$chosen") || fail "cannot answer the folder browser"
  ui wait text "$chosen\\Norla\\Sub" "${folder[@]}" --name TargetEdit >/dev/null ||
    fail "target after browsing ($browsed): $(ui read text "${folder[@]}" --name TargetEdit)"
  gui_screenshot wizard-folder "${folder[@]}"
  ui click "${folder[@]}" --name NextButton || fail "cannot click Finish"
  finished "$(wizard_result NEXT ABCDE FALSE TRUE "$chosen\\Norla\\Sub")"
}

# Cancel answered No keeps the wizard going; answered Yes it ends the loop.
case_cancel() {
  start_setup cancel wizard
  page "${welcome[@]}" --name CancelButton || return
  ui click "${welcome[@]}" --name CancelButton || fail "cannot click Cancel"
  local box
  box=$(ui msgbox no) || fail "no confirmation box"
  [[ "$box" == *"|Are you sure you want to cancel?" ]] || fail "confirmation box: $box"
  expect_eq "$(ui read enabled "${welcome[@]}" --name CancelButton)" 1 "Cancel after No"
  ui click "${welcome[@]}" --name NextButton || fail "cannot click Next"
  page "${details[@]}" --name CancelButton || return
  ui click "${details[@]}" --name CancelButton || fail "cannot click Cancel"
  ui msgbox yes >/dev/null || fail "no confirmation box"
  finished "$(wizard_result CANCEL "" TRUE FALSE "$target")"
}

# A button with role 5 ends the page with its own name.
case_named() {
  start_setup named named
  page "${details[@]}" --name LaterButton || return
  ui click "${details[@]}" --name LaterButton || fail "cannot click the named button"
  finished "named=LATERBUTTON"
}

# The window handle is a number other than 0 while the page is up.
expect_shown_line() {
  local shown
  shown=$(head -n 1 "$out" | tr -d '\r')
  [[ "$shown" =~ ^shown=NOTMODAL\ window=[1-9][0-9]*$ ]] || fail "first line: $shown"
}

# The script counts and holds at 50 until the user cancels.
case_counting() {
  start_setup counting counting
  page "${working[@]}" --name Bar || return
  ui wait position 50 "${working[@]}" --name Bar >/dev/null ||
    fail "the bar did not reach 50: $(ui read position "${working[@]}" --name Bar)"
  ui wait text "Step 50 of 100, held" "${working[@]}" --name StatusText >/dev/null ||
    fail "status: $(ui read text "${working[@]}" --name StatusText)"
  gui_screenshot progress-counting "${working[@]}"
  ui click "${working[@]}" --name CancelButton || fail "cannot click Cancel"
  ui msgbox yes >/dev/null || fail "no confirmation box"
  ui wait-gone "${working[@]}" >/dev/null || fail "Hide Dialog left the page"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_shown_line
  expect_eq "$(tail -n +2 "$out" | tr -d '\r')" "$(printf '%s\n' "reached=50 abort=TRUE" \
    "hidden window=0")" "what the script wrote"
}

# The extraction is held half way (the last bytes of the second quarter)
# until the user has cancelled; then it stops: the first file is there, the
# second is not kept and the others are not begun.
case_extracting() {
  local gate=quarters
  BRENNIC_TEST_HALFWAY_GATE=$gate start_setup extracting extracting
  page "${working[@]}" --name Bar || return
  ui wait-event "$gate" --timeout 60000 || { fail "the extraction did not reach half way"; return; }
  ui wait position 51 "${working[@]}" --name Bar >/dev/null ||
    fail "the bar did not show half way: $(ui read position "${working[@]}" --name Bar)"
  ui wait text "q2.bin, 51% complete" "${working[@]}" --name StatusText >/dev/null ||
    fail "status: $(ui read text "${working[@]}" --name StatusText)"
  gui_screenshot progress-extracting "${working[@]}"
  ui click "${working[@]}" --name CancelButton || fail "cannot click Cancel"
  ui msgbox yes >/dev/null || fail "no confirmation box"
  ui signal "$gate" || fail "cannot open the gate"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out")" "$(printf '%s\n' "shown=NOTMODAL" "extracted=#1006 abort=TRUE")" \
    "what the script wrote"
  cmp -s "$work/extracting/out/q1.bin" "$work/quarters/q1.bin" || fail "q1.bin differs"
  for quarter in 2 3 4; do
    [ ! -e "$work/extracting/out/q$quarter.bin" ] || fail "q$quarter.bin was kept after the cancel"
  done
}

# Silent runs of the same script show nothing and wait for no one: modal
# pages give NEXT, the progress page NOTMODAL without a window.
case_silent() {
  start_setup silent_wizard wizard /s
  finished "$(wizard_result NEXT "" TRUE FALSE "$target")"
  start_setup silent_counting counting /s
  finished "$(printf '%s\n' "shown=NOTMODAL window=0" "reached=100 abort=FALSE" "hidden window=0")"
  start_setup silent_extracting extracting /s
  finished "$(printf '%s\n' "shown=NOTMODAL" "extracted=SUCCESS abort=FALSE")"
  cmp -s "$work/silent_extracting/out/q4.bin" "$work/quarters/q4.bin" || fail "q4.bin differs"
}

run_cases wizard cancel named counting extracting silent
