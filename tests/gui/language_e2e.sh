#!/usr/bin/env bash
# The language chooser of the real engine: a package with text tables for
# German and French (besides the owner and untranslated tables and the German
# engine message file) and the prompt on offers German and French only; the
# answer is the language the wizard page then speaks; cancelling the chooser
# ends the run quietly, without a message and without running the script.
#
#   language_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --dialogs DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack

mkdir -p "$work/res"
echo "database" >"$work/db.msi"
printf '%s\n' 'title = Norla' 'languages = German | French' \
  '[dialog name]' \
  'Heading.original = Who is installing $TITLE$?' \
  'Heading.German = Wer installiert $TITLE$?' \
  'Heading.French = Qui installe $TITLE$ ?' \
  'NameLabel.original = &Your name:' \
  'NameLabel.German = &Ihr Name:' \
  'NameLabel.French = &Votre nom :' \
  'NextButton.original = &Next >' \
  'NextButton.German = &Weiter >' \
  'NextButton.French = &Suivant >' \
  '[messages German]' '90 = Sprache' >"$work/norla.trs"
"$pack" translations "$work/norla.trs" "$work/res" >/dev/null ||
  { echo "brennic-pack translations failed"; exit 1; }
printf '%s\n' '[product]' 'product-code = {4B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {5C2D3E4F-5061-4728-93A4-B5C6D7E8F90A}' \
  'language-prompt = TRUE' 'default-language = Polish' '' \
  '[script]' \
  'Write to Text File | $OUT$.started | $LANGUAGE$ | FALSE' \
  'Display Dialog | name | RESULT | TRUE |  |  | FALSE' \
  'Write to Text File | $OUT$ | $LANGUAGE$:$RESULT$:$CUSTOMER$ | FALSE' >"$work/language.src"
"$pack" package "$work/language.src" --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --msi "$work/db.msi" --dialogs "$dialogs" >/dev/null ||
  { echo "brennic-pack failed"; exit 1; }

chooser=(--class TSetLanguage)

# start_chooser NAME: runs the setup writing into $work/NAME.txt and waits
# for the chooser; sets $engine_pid and $out.
start_chooser() {
  out="$work/$1.txt"
  gui_start "$1" "$work/setup/setup.exe" "OUT=$(winpath "$out")"
  engine_pid=$started_pid
  ui wait-window "${chooser[@]}" --name LangCombo --timeout 60000 >/dev/null && return
  fail "the language chooser did not show; on screen: $(ui windows)"
  return 1
}

case_french() {
  start_chooser french || return
  expect_eq "$(ui read text "${chooser[@]}")" "Select Setup Language" "caption"
  expect_eq "$(ui read item "${chooser[@]}" --name LangCombo)" "$(printf '%s\n' '0 French' '1 German')" \
    "languages offered"
  # Neither the default (Polish) nor the user's language is offered: the first.
  expect_eq "$(ui read selected "${chooser[@]}" --name LangCombo)" 0 "preselected"
  expect_eq "$(ui read text "${chooser[@]}" --name BitBtn1)" "&OK" "OK button"
  expect_eq "$(ui read text "${chooser[@]}" --name BitBtn2)" "&Cancel" "Cancel button"
  gui_screenshot language-chooser "${chooser[@]}"
  ui select German "${chooser[@]}" --name LangCombo || fail "cannot select German"
  ui select French "${chooser[@]}" --name LangCombo || fail "cannot select French"
  ui click "${chooser[@]}" --name BitBtn1 || fail "cannot click OK"

  local page=(--caption "Norla Setup - Brennic Wizard")
  ui wait-window "${page[@]}" --name NameEdit --timeout 60000 >/dev/null ||
    { fail "the page did not show; on screen: $(ui windows)"; return; }
  expect_eq "$(ui read text "${page[@]}" --name Heading)" "Qui installe Norla ?" "heading"
  expect_eq "$(ui read text "${page[@]}" --name NextButton)" "&Suivant >" "Next button"
  gui_screenshot language-french-page "${page[@]}"
  ui type "Marie" "${page[@]}" --name NameEdit || fail "cannot type the name"
  ui click "${page[@]}" --name NextButton || fail "cannot click Next"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "French:NEXT:Marie" "what the script wrote"
}

# Cancel ends the run before its first line: nothing written, no box.
case_cancel() {
  start_chooser cancelled || return
  ui click "${chooser[@]}" --name BitBtn2 || fail "cannot click Cancel"
  gui_wait_exit "$engine_pid" 60
  expect_eq "$exit_code" 0 "exit code"
  [ ! -e "$out.started" ] || fail "the script ran after the cancel"
  [ -z "$(ui windows --class '#32770')" ] || fail "a message box is on screen: $(ui windows)"
}

# A silent run asks nobody and takes the preselected language.
case_silent() {
  out="$work/silent.txt"
  gui_start silent "$work/setup/setup.exe" /s "OUT=$(winpath "$out")"
  gui_wait_exit "$started_pid" 60
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out.started" 2>/dev/null)" "French" "the language of the silent run"
}

run_cases french cancel silent
