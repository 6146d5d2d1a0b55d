#!/usr/bin/env bash
# The dialog runtime's system boxes on Windows (ui/win32/dialog_platform_win32.h),
# answered by the UI driver: the Cancel question with No as its default, the
# information box, and the folder browser chosen and cancelled.
#
#   dialog_platform_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#                          --probe EXE --work DIR
. "$(dirname "$0")/gui_lib.sh" "$@"

# probe NAME ARGS...: starts the probe in the background.
probe() {
  local name=$1; shift
  gui_start "$name" "$probe" "$@"
}

# answer_of NAME: waits for the probe to end (in this shell: only it can wait
# for its child) and sets $answer to what the probe said.
answer_of() {
  gui_wait_exit "$started_pid" 60
  expect_eq "$exit_code" 0 "probe exit code"
  # Wine's own notes go to the same file; the probe's answer is its last line.
  answer=$(tr -d '\r' <"$work/$1.out" | tail -n 1)
}

case_question_yes() {
  probe yes ask "Do you really want to cancel the setup?" "Norla Setup"
  expect_eq "$(ui msgbox yes --caption 'Norla Setup')" \
    "message Norla Setup|Do you really want to cancel the setup?" "box text"
  answer_of yes
  expect_eq "$answer" "yes" "answer"
}

case_question_enter_means_no() {
  probe enter ask "Cancel?" "Norla Setup"
  ui wait-window --caption 'Norla Setup' >/dev/null || fail "no question box"
  gui_screenshot question --caption 'Norla Setup'
  # Enter presses the default button, which must be No: a stray Enter never
  # cancels a setup.
  ui keys Enter --caption 'Norla Setup'
  answer_of enter
  expect_eq "$answer" "no" "answer to Enter"
}

case_information() {
  probe inform inform "Setup is complete." "Norla"
  expect_eq "$(ui msgbox ok --caption 'Norla')" "message Norla|Setup is complete." "box text"
  answer_of inform
  expect_eq "$answer" "informed" "probe went on"
}

case_browse_chosen() {
  probe browse browse
  ui browse ok 'C:\windows\system32' >/dev/null || fail "the folder browser did not take the path"
  answer_of browse
  expect_eq "$answer" 'folder C:\windows\system32' "chosen folder"
}

case_browse_cancelled() {
  probe cancelled browse
  ui wait-window --class '#32770' >/dev/null || fail "no folder browser"
  gui_screenshot folder-browser --class '#32770'
  ui browse cancel >/dev/null || fail "the folder browser could not be cancelled"
  answer_of cancelled
  expect_eq "$answer" "none" "cancelled browser"
}

run_cases question_yes question_enter_means_no information browse_chosen browse_cancelled
