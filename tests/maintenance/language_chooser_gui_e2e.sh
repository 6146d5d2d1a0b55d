#!/usr/bin/env bash
# The language chooser of an installation and the maintenance run after it,
# on a real desktop: a package offering German and French (German its
# default) with the prompt on shows the chooser, where the user picks French
# over the preselected German; the installation then goes on unattended
# (SILENT=TRUE, which takes effect after the chooser) and speaks French. The
# cached engine, started from the uninstall entry's ModifyPath in the same
# way, shows no chooser (the run could not end while it waited for an
# answer) and speaks the French chosen at installation.
#
#   language_chooser_gui_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --fixture DFM --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../gui/gui_lib.sh" "$@"
require_pack
mkdir -p "$work/dialogs" "$work/files" "$work/res"

product="{E5F60718-5263-4E7F-8091-A2B3C4D5E6F7}"
revision="{F6071829-6374-4F80-91A2-B3C4D5E6F708}"
title="Norla Chooser"
installed="$prefix/drive_c/norla-chooser"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"

cp "$fixture" "$work/dialogs/progress.dfm"
cp "$fixture.vekf" "$work/dialogs/progress.dfm.vekf"
echo "application" >"$work/files/app.txt"
printf '%s\n' "title = $title" 'languages = German | French' \
  '[variable GREETING]' 'original = Hello' 'German = Hallo' 'French = Bonjour' >"$work/chooser.trs"
"$pack" translations "$work/chooser.trs" "$work/res" >/dev/null ||
  { echo "brennic-pack translations failed"; exit 1; }
# OUT comes from the command line and is never set by the script: a run
# without /s does not protect command-line values.
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = $title
publisher = Oldavo
version = 1.0.0
build-mode = 2
revision-code = $revision
language-prompt = TRUE
default-language = German

[script]
Set Variable | REMOVE | FALSE
Set Variable | RESULT |
Localization Variable | GREETING | Hello
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
@header=1A Install Files | OFFLINE | files\\app.txt | \$TARGETDIR\$
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Write to Text File | \$OUT\$ | \$RESULT\$ \$MAINTENANCE\$ \$LANGUAGE\$ \$GREETING\$ | FALSE
SOURCE
(cd "$work" && "$pack" package product.src --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --dialogs "$work/dialogs" --authored-msi cabinet >/dev/null \
  2>"$work/pack.log") || { echo "brennic-pack: $(cat "$work/pack.log")"; exit 1; }

chooser=(--class TSetLanguage)

# entry VALUE: a value of the uninstall entry in the engine's default view.
entry() {
  gui_run reg query "$uninstall_key" /v "$1" /reg:32 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# entry_program VALUE: the quoted program of the value.
entry_program() { entry "$1" | sed -n 's/^"\([^"]*\)".*/\1/p'; }

# run_to_end NAME PROGRAM [ARGS...]: a run that must end by itself.
run_to_end() {
  local name=$1
  shift
  gui_start "$name" "$@"
  gui_wait_exit "$started_pid" 180
  [ -z "$(ui windows "${chooser[@]}")" ] || fail "the language chooser is on screen"
}

remove_product() {
  local program
  program=$(entry_program UninstallString)
  [ -n "$program" ] || return 0
  rm -f "$work/removed.txt"
  run_to_end remove "$program" /s REMOVE=TRUE MODIFY=FALSE "OUT=$(winpath "$work/removed.txt")"
}

case_install() {
  remove_product
  rm -rf "$installed"
  local out="$work/install.txt"
  gui_start install "$work/setup/setup.exe" SILENT=TRUE 'TARGETDIR=C:\norla-chooser\' \
    "OUT=$(winpath "$out")"
  local engine_pid=$started_pid
  ui wait-window "${chooser[@]}" --name LangCombo --timeout 60000 >/dev/null ||
    { fail "the language chooser did not show; on screen: $(ui windows)"; return; }
  expect_eq "$(ui read item "${chooser[@]}" --name LangCombo)" "$(printf '%s\n' '0 French' '1 German')" \
    "languages offered"
  expect_eq "$(ui read selected "${chooser[@]}" --name LangCombo)" 1 "preselected (German)"
  gui_screenshot maintenance-language-chooser "${chooser[@]}"
  ui select French "${chooser[@]}" --name LangCombo || fail "cannot select French"
  ui click "${chooser[@]}" --name BitBtn1 || fail "cannot click OK"
  gui_wait_exit "$engine_pid" 180
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "COMPLETE FALSE French Bonjour" "report"
}

case_maintenance() {
  local program out="$work/maintenance.txt"
  program=$(entry_program ModifyPath)
  [ -n "$program" ] || { fail "no ModifyPath in the uninstall entry"; return; }
  run_to_end maintenance "$program" SILENT=TRUE "OUT=$(winpath "$out")"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "COMPLETE TRUE French Bonjour" "report"
}

case_remove() {
  remove_product
  expect_eq "$(tr -d '\r' <"$work/removed.txt" 2>/dev/null)" "COMPLETE TRUE French Bonjour" \
    "report of the removal"
  [ -e "$installed/app.txt" ] && fail "the product was not removed"
  [ -z "$(entry ModifyPath)" ] || fail "the uninstall entry is left"
}

run_cases install maintenance remove
