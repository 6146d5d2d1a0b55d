#!/usr/bin/env bash
# Edge cases of binding a packaged dialog in the real engine: one dialog
# (cases/cases.dfm) and one script, run once per case.
# - An edit with role 2 and no designed text shows TARGETDIR expanded with its
#   doubled backslashes collapsed; one with a designed text keeps it as
#   designed, unexpanded.
# - A read-only memo without a vertical scroll bar counts as read before the
#   page shows: the rule on its MaxLength has enabled the agreement box.
# - A rule comparing an edit's text with an empty value holds while the edit
#   is empty, and the other one once something is typed.
# - A file list with role 1 shows the deepest existing folder of a TARGETDIR
#   whose last three levels do not exist.
# - The wizard's caption suffix is added once, also when the same page is
#   shown again.
# - With LANGUAGE German the translation tables (cases/cases.trs) give the
#   caption, a label, a button and an edit's designed text.
#
#   dialog_cases_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --cases DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack

mkdir -p "$work/res" "$work/dialogs" "$work/tree"
cp "$cases/cases.dfm" "$cases/cases.dfm.vekf" "$work/dialogs/"
"$pack" translations "$cases/cases.trs" "$work/res" >/dev/null ||
  { echo "brennic-pack translations failed"; exit 1; }
echo "database" >"$work/db.msi"
echo "marker" >"$work/tree/marker.txt"
echo "second" >"$work/tree/second.txt"
# The page shows again while Again closes it; the script writes each
# display's result.
printf '%s\n' '[product]' 'product-code = {4A5B6C7D-8E9F-4A0B-9C1D-2E3F4A5B6C7D}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {5B6C7D8E-9FA0-4B1C-8D2E-3F4A5B6C7D8E}' '' \
  '[script]' \
  'Set Variable | TARGETDIR | $TREE$\\one\two\three' \
  'Label | again' \
  'Display Dialog | cases | RESULT | TRUE |  |  | FALSE' \
  'Write to Text File | $OUT$ | $RESULT$ | FALSE' \
  'If | RESULT | 0 | AGAINBUTTON | FALSE' \
  'GoTo Label | again' \
  'End' >"$work/cases.src"
"$pack" package "$work/cases.src" --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --msi "$work/db.msi" --dialogs "$work/dialogs" >/dev/null ||
  { echo "brennic-pack failed"; exit 1; }

tree=$(winpath "$work/tree")

# start_page NAME CAPTION [VARIABLE=VALUE...]: runs the setup writing into
# $work/NAME.txt and waits for the page with CAPTION; sets $engine_pid,
# $out and $page.
start_page() {
  local name=$1
  page=(--caption "$2")
  shift 2
  out="$work/$name.txt"
  gui_start "$name" "$work/setup/setup.exe" "OUT=$(winpath "$out")" "TREE=$tree" "$@"
  engine_pid=$started_pid
  ui wait-window "${page[@]}" --name NextButton --timeout 60000 >/dev/null && return
  fail "the page did not show; on screen: $(ui windows)"
  gui_screenshot "$name-no-page"
  return 1
}

# finish RESULTS: Next ends the page, the run ends well and wrote RESULTS
# (one display's result each, separated by blanks).
finish() {
  ui click "${page[@]}" --name NextButton || fail "cannot click Next"
  ui wait-gone "${page[@]}" || fail "the page stayed"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null | paste -sd' ')" "$1" "what the script wrote"
}

text_of() { ui read text "${page[@]}" --name "$1"; }

english="Norla Setup - Brennic Wizard"

case_bindings() {
  start_page bindings "$english" || return
  gui_screenshot dialog-cases "${page[@]}"
  expect_eq "$(text_of TargetEdit)" "$tree\\one\\two\\three" "role-2 edit without a designed text"
  expect_eq "$(text_of KeptEdit)" "\$TARGETDIR\$ as designed" "role-2 edit with a designed text"
  expect_eq "$(ui read enabled "${page[@]}" --name AgreeBox)" 1 \
    "agreement box after a memo without scroll bar"
  expect_eq "$(text_of NoteState)" "empty" "rule on the empty edit"
  ui type "a note" "${page[@]}" --name NoteEdit || fail "cannot type the note"
  ui wait text filled "${page[@]}" --name NoteState >/dev/null ||
    fail "the rule on the filled edit did not hold: $(text_of NoteState)"
  expect_eq "$(ui read item "${page[@]}" --name TargetFiles | cut -d' ' -f2- | tr '\n' ' ')" \
    "marker.txt second.txt " "files of the deepest existing target folder"
  finish NEXT
}

case_caption_once() {
  start_page again "$english" || return
  ui click "${page[@]}" --name AgainButton || fail "cannot click Again"
  ui wait-window "${page[@]}" --name NextButton >/dev/null ||
    fail "the page came back with another caption: $(ui windows)"
  expect_eq "$(ui windows | grep -c -- '- Brennic Wizard')" 1 "pages on screen"
  finish "AGAINBUTTON NEXT"
}

case_translated() {
  start_page translated "Norla Installation - Brennic Wizard" LANGUAGE=German || return
  gui_screenshot dialog-cases-german "${page[@]}"
  expect_eq "$(text_of Heading)" "Willkommen bei Norla" "translated label"
  expect_eq "$(text_of NextButton)" "&Weiter >" "translated button"
  expect_eq "$(text_of KeptEdit)" "\$TARGETDIR\$ wie entworfen" "translated edit text"
  finish NEXT
}

run_cases bindings caption_once translated
