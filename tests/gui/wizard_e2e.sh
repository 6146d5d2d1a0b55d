#!/usr/bin/env bash
# A packaged wizard page in the real engine: the script displays a dialog
# read at start-up, the user types a name into its edit (a rule keeps Next
# disabled while the edit is empty) and clicks Next, and the script goes on
# with the typed name in the edit's variable and NEXT as the dialog's result.
#
#   wizard_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --dialogs DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack

mkdir -p "$work/res"
echo "readme" >"$work/res/readme.txt"
echo "database" >"$work/db.msi"
printf '%s\n' '[product]' 'product-code = {0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {1C2D3E4F-5061-4728-93A4-B5C6D7E8F90A}' '' \
  '[script]' \
  'Display Dialog | name | RESULT | TRUE |  |  | FALSE' \
  'Write to Text File | $OUT$ | $RESULT$:$CUSTOMER$ | FALSE' >"$work/wizard.src"
"$pack" package "$work/wizard.src" --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --msi "$work/db.msi" --dialogs "$dialogs" >/dev/null ||
  { echo "brennic-pack failed"; exit 1; }

# The wizard adds its name to every page's caption.
page=(--caption "Norla Setup - Brennic Wizard")

# start_page NAME: runs the setup writing into $work/NAME.txt and waits for
# its page; sets $engine_pid and $out.
start_page() {
  out="$work/$1.txt"
  gui_start "$1" "$work/setup/setup.exe" "OUT=$(winpath "$out")"
  engine_pid=$started_pid
  ui wait-window "${page[@]}" --name NameEdit --timeout 60000 >/dev/null && return
  fail "the name page did not show; on screen: $(ui windows)"
  gui_screenshot "$1-no-page"
  return 1
}

# finished ANSWER: the page went, the run ended well and wrote ANSWER.
finished() {
  ui wait-gone "${page[@]}" || fail "the page stayed"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "$1" "what the script wrote"
}

case_name_page() {
  start_page clicked || return
  expect_eq "$(ui read enabled "${page[@]}" --name NextButton)" 0 "Next while the name is empty"
  ui type "Ada Lovelace" "${page[@]}" --name NameEdit || fail "cannot type the name"
  ui wait enabled 1 "${page[@]}" --name NextButton >/dev/null || fail "Next stayed disabled"
  gui_screenshot wizard-name-page "${page[@]}"
  ui click "${page[@]}" --name NextButton || fail "cannot click Next"
  finished "NEXT:Ada Lovelace"
}

# The dialog keys come through the engine's message loop: Enter in the edit
# presses the default button.
case_enter_key() {
  start_page entered || return
  ui type "Grace" "${page[@]}" --name NameEdit || fail "cannot type the name"
  ui wait enabled 1 "${page[@]}" --name NextButton >/dev/null || fail "Next stayed disabled"
  ui keys Enter "${page[@]}" --name NameEdit || fail "cannot press Enter"
  finished "NEXT:Grace"
}

run_cases name_page enter_key
