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
source "$(dirname "${BASH_SOURCE[0]}")/products.sh"

product="{E5F60718-5263-4E7F-8091-A2B3C4D5E6F7}"
revision="{F6071829-6374-4F80-91A2-B3C4D5E6F708}"
title="Norla Chooser"
installed="$prefix/drive_c/norla-chooser"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"

product_files
# OUT comes from the command line and is never set by the script: a run
# without /s does not protect command-line values.
greeting_product "$product" "$revision"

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
