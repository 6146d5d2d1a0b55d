#!/usr/bin/env bash
# Message boxes, balloons and the tray in the real engine: packaged scripts
# whose message boxes the UI driver answers from its own process, a silent
# run that shows nothing and creates no result, and the wizard put into the
# notification area and brought back by the tray icon's click, by a refused
# close and after a minimize.
#
# Wine's virtual desktop has a taskbar (Shell_TrayWnd) whose notification
# area draws the icon at its right end, without a window of its own: a real
# mouse click there makes Wine's shell send the engine its click. The
# minimize case sends that click itself instead, as the message the shell
# sends the icon's owner (kTrayIconMessage, ui/win32/image_list_pool_win32.h:
# WM_APP + 1, wParam the icon id 1, lParam WM_LBUTTONUP), posted to the
# engine's hidden TImageListPool window.
#
#   messages_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --dialogs DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack

readonly tray_message=$((0x8001)) tray_icon=1 left_button_up=$((0x202))
readonly sys_command=$((0x112)) minimize=$((0xF020)) close_message=$((0x10))

# package NAME SCRIPT-LINE...: $work/NAME/setup.exe with these script lines.
package() {
  local name=$1; shift
  mkdir -p "$work/$name/res"
  echo "readme" >"$work/$name/res/readme.txt"
  echo "database" >"$work/$name/db.msi"
  printf '%s\n' '[product]' 'product-code = {0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}' \
    'title = Norla' 'version = 1.0' 'build-mode = 1' \
    'revision-code = {1C2D3E4F-5061-4728-93A4-B5C6D7E8F90A}' '' '[script]' "$@" \
    >"$work/$name/script.src"
  "$pack" package "$work/$name/script.src" --engine "$engine" --out "$work/$name/setup" \
    --vek "$vek" --res-folder "$work/$name/res" --msi "$work/$name/db.msi" \
    --dialogs "$dialogs" >/dev/null || { fail "brennic-pack failed for $name"; return 1; }
}

# start RUN PACKAGE [ARGS...]: runs PACKAGE's setup writing into $work/RUN.txt;
# sets $engine_pid and $out.
start() {
  local run=$1 name=$2; shift 2
  out="$work/$run.txt"
  gui_start "$run" "$work/$name/setup/setup.exe" "OUT=$(winpath "$out")" "$@"
  engine_pid=$started_pid
}

# finished TEXT: the run ended well and wrote TEXT.
finished() {
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "$1" "what the script wrote"
}

# A real click on the icon, the only one in the taskbar's notification area
# (16 pixels wide at the right end, with a margin).
tray_click() {
  local left top right bottom
  read -r left top right bottom <<<"$(ui read rect --class Shell_TrayWnd)" ||
    { fail "no taskbar"; return 1; }
  ui click-at "$((right - 12))" "$(((top + bottom) / 2))" || fail "cannot click the tray icon"
}

# The shell's message for a click on the icon, sent by the driver.
posted_tray_click() {
  ui post "$tray_message" "$tray_icon" "$left_button_up" --class TImageListPool ||
    fail "cannot post the tray icon's click"
}

box=(--class '#32770')
progress=(--caption "Norla Setup - Brennic Wizard" --name ProgressText)
later=(--caption-has "Later for Norla" --name LaterNext)

box_package() {
  [ -e "$work/box/setup/setup.exe" ] && return
  package box 'MessageBox | Norla | Restart now? | 2 | 2 | REBOOTNOW' \
    'MessageBox | Norla | Done | 0 | 1 | DONE' \
    'Write to Text File | $OUT$ | [$REBOOTNOW$/$DONE$] | FALSE'
}

case_message_box() {
  box_package || return
  start box box
  ui wait-window "${box[@]}" --timeout 60000 >/dev/null || { fail "no message box"; return; }
  gui_screenshot message-box "${box[@]}"
  expect_eq "$(ui msgbox cancel "${box[@]}")" "message Norla|Restart now?" "the first box"
  expect_eq "$(ui msgbox ok "${box[@]}")" "message Norla|Done" "the second box"
  # REBOOTNOW starts as "OK" (a predefined variable): CANCEL is the answer.
  finished "[CANCEL/OK]"
}

# The same script silent: no box; REBOOTNOW keeps its value and DONE is never
# created (its reference stays as written).
case_silent() {
  box_package || return
  start silent box /s
  finished "[OK/\$DONE\$]"
  expect_eq "$(ui windows "${box[@]}" --timeout 1)" "" "boxes on screen"
}

# The wizard goes to the tray: the progress page goes; a click on the icon
# brings it back. A page displayed while in the tray shows only with the
# click, non-modal (the message box after it shows the script went on) and
# modal (its wait keeps the engine's loop running).
case_tray() {
  package tray \
    'Display Dialog | progress | PRES | FALSE |  |  | FALSE' \
    'System Tray | TRUE |  |  | ' \
    'MessageBox | Norla | In the tray | 0 | 1 | FIRST' \
    'System Tray | TRUE |  |  | ' \
    'Display Dialog | later | LRES | FALSE |  |  | FALSE' \
    'MessageBox | Norla | Later is waiting | 1 | 4 | SECOND' \
    'System Tray | TRUE |  |  | ' \
    'Display Dialog | later | LAST | TRUE |  |  | FALSE' \
    'Write to Text File | $OUT$ | $PRES$:$FIRST$:$LRES$:$SECOND$:$LAST$ | FALSE' || return
  start tray tray
  ui wait-window "${box[@]}" --timeout 60000 >/dev/null || { fail "no first box"; return; }
  expect_eq "$(ui windows --caption "Norla Setup - Brennic Wizard" --timeout 1)" "" \
    "the progress page while in the tray"
  gui_screenshot tray-minimized
  tray_click
  ui wait-window "${progress[@]}" >/dev/null || fail "the click did not bring the page back"
  gui_screenshot tray-restored
  ui msgbox ok "${box[@]}" >/dev/null || fail "cannot answer the first box"

  ui wait-window "${box[@]}" --caption Norla >/dev/null || { fail "no second box"; return; }
  ui wait-gone "${progress[@]}" >/dev/null || fail "the progress page stayed"
  expect_eq "$(ui windows --caption-has "Later for Norla" --timeout 1)" "" \
    "the later page before the click"
  tray_click
  ui wait-window "${later[@]}" >/dev/null || fail "the waiting page did not come with the click"
  ui msgbox yes "${box[@]}" >/dev/null || fail "cannot answer the second box"

  # The last page is displayed after System Tray took the later page away.
  ui wait-gone "${later[@]}" >/dev/null || fail "the later page stayed"
  tray_click
  ui click "${later[@]}" || fail "cannot click Next on the last page"
  finished "NOTMODAL:OK:NOTMODAL:YES:NEXT"
}

# Minimized while the tray icon shows, the page goes to the tray; a refused
# close brings it back, and so does the icon after the next minimize.
case_minimize() {
  package minimize \
    'System Tray |  | TRUE |  | ' \
    'Display Dialog | later | LAST | TRUE |  |  | FALSE' \
    'System Tray |  |  |  | TRUE' \
    'Write to Text File | $OUT$ | $LAST$ | FALSE' || return
  start minimize minimize
  ui wait-window "${later[@]}" --timeout 60000 >/dev/null || { fail "no page"; return; }
  local page=(--class TPoolTemplate --caption-has "Later for Norla")
  ui post "$sys_command" "$minimize" 0 "${page[@]}" || fail "cannot minimize"
  ui wait-gone "${later[@]}" >/dev/null || fail "the minimized page stayed on screen"
  ui post "$close_message" 0 0 "${page[@]}" || fail "cannot close"
  ui wait-window "${later[@]}" >/dev/null || fail "the refused close did not bring the page back"
  ui post "$sys_command" "$minimize" 0 "${page[@]}" || fail "cannot minimize again"
  ui wait-gone "${later[@]}" >/dev/null || fail "the page stayed on screen"
  posted_tray_click
  ui click "${later[@]}" || fail "cannot click Next"
  finished "NEXT"
}

# A balloon at the tray icon; the message box after it holds the run while
# the screen is taken.
case_balloon() {
  package balloon 'MessageBalloon | Norla | Downloading part 2 of 3 | 1 | 5' \
    'MessageBox | Norla | Balloon shown | 0 | 1 | SEEN' \
    'Write to Text File | $OUT$ | $SEEN$ | FALSE' || return
  start balloon balloon
  ui wait-window "${box[@]}" --timeout 60000 >/dev/null || { fail "no box"; return; }
  gui_screenshot balloon
  gui_screenshot balloon-taskbar --class Shell_TrayWnd
  ui msgbox ok "${box[@]}" >/dev/null || fail "cannot answer the box"
  finished "OK"
}

run_cases message_box silent tray minimize balloon
