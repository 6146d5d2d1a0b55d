#!/usr/bin/env bash
# The demo setup (tools/demo) installed in German by keys alone: the language
# chooser, Escape on a page (its confirmation answered No), the license read
# to its end with PageDown and accepted with Tab and Space, the Samples
# component added through the tree's context menu, Enter for every Next,
# Install and Finish, which opens the readme. Then the uninstall entry's
# command removes it all.
#
#   demo_keyboard_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --probe LAUNCH_PROBE --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack
# The engine lower-cases paths given on its command line.
package=$(echo "$work/demo" | tr '[:upper:]' '[:lower:]')
bash "$here/../../tools/demo/pack.sh" "$package" "$pack" "$engine" "$vek" >"$work/pack.log" 2>&1 ||
  { echo "packing the demo failed: $(cat "$work/pack.log")"; exit 1; }

drive_c=$prefix/drive_c
# The engine is a 32-bit program: its default target is the program files
# folder of 32-bit programs.
installed="$drive_c/Program Files (x86)/Norla Demo"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Norla Demo'
page=(--caption-has "Setup von Norla Demo")

wine() { gui_run "$@" 2>/dev/null | tr -d '\r'; }
# The finished page opens the readme, a text file: a fresh Wine prefix has
# the editor's file type but does not tie ".txt" to it, as Windows does.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null
uninstall_command() {
  wine reg query "$uninstall_key" /v UninstallString /reg:32 |
    sed -n 's/^ *UninstallString *REG_[A-Z_]* *//p'
}
# remove: runs the uninstall entry's command silently, as Programs and
# Features would; sets $exit_code.
remove() {
  local command program arguments
  command=$(uninstall_command)
  program=$(printf '%s' "$command" | sed -n 's/^"\([^"]*\)".*/\1/p')
  read -r -a arguments <<<"$(printf '%s' "$command" | sed 's/^"[^"]*" *//')"
  [ -n "$program" ] || { fail "no UninstallString in the uninstall entry"; return 1; }
  exit_code=$(wine "$probe" "$program" /s "${arguments[@]}" | sed -n 's/^exit //p')
}

# on PAGE CONTROL: waits for the page that holds CONTROL.
on() {
  ui wait-window "${page[@]}" --name "$2" --timeout 60000 >/dev/null && return
  fail "the $1 page did not show; on screen: $(ui windows)"
  return 1
}
keys() { ui keys "$@" "${page[@]}" >/dev/null || fail "cannot press $*"; }

case_german_by_keys() {
  # A product left by an earlier, failed run goes first.
  [ -z "$(uninstall_command)" ] || remove
  gui_start setup "$package/package/setup.exe"
  local engine_pid=$started_pid
  ui wait-window --class TSetLanguage --name LangCombo --timeout 60000 >/dev/null ||
    { fail "the language chooser did not show: $(ui windows)"; return; }
  ui keys G --class TSetLanguage >/dev/null || fail "cannot press G"
  ui wait text German --class TSetLanguage --name LangCombo >/dev/null ||
    fail "G did not choose German: $(ui read text --class TSetLanguage --name LangCombo)"
  ui keys Enter --class TSetLanguage >/dev/null || fail "cannot press Enter"

  on welcome Body || return
  keys Escape
  local box=(--class '#32770')
  ui wait-window "${box[@]}" >/dev/null || fail "Escape asked nothing"
  ui keys N "${box[@]}" >/dev/null || fail "cannot press N"
  ui wait-gone "${box[@]}" >/dev/null || fail "N left the confirmation open"
  ui wait focused 1 "${page[@]}" --name NextButton >/dev/null ||
    fail "the focus did not come back to Next: $(ui list "${page[@]}" | grep -i button)"
  keys Enter

  on license LicenseText || return
  expect_eq "$(ui read focused "${page[@]}" --name LicenseText)" 1 "focus on the license"
  expect_eq "$(ui read selection "${page[@]}" --name LicenseText)" "0 0" \
    "selection of the license when it got the focus"
  keys PageDown PageDown PageDown PageDown PageDown PageDown
  ui wait enabled 1 "${page[@]}" --name AgreeCheck >/dev/null ||
    fail "the agreement box stayed closed after paging to the end"
  keys Tab Space
  ui wait checked 1 "${page[@]}" --name AgreeCheck >/dev/null || fail "Space did not accept"
  ui wait enabled 1 "${page[@]}" --name NextButton >/dev/null || fail "Next stayed disabled"
  keys Enter

  on destination FolderEdit || return
  keys Enter

  # Down twice reaches Samples; the context-menu key opens the menu, Down
  # highlights its first item, which installs it.
  on components ComponentTree || return
  ui read item "${page[@]}" --name ComponentTree | grep -q ' Beispiele$' ||
    fail "the components are not in German: $(ui read item "${page[@]}" --name ComponentTree)"
  keys Down Down Apps
  ui wait-window --class "#32768" --timeout 10000 >/dev/null || fail "no popup menu"
  ui keys Down Enter >/dev/null || fail "cannot pick the first menu item"
  ui wait-gone --class "#32768" --timeout 10000 >/dev/null || fail "the popup menu stayed"
  ui wait text "864,841 Bytes" "${page[@]}" --name RequiredText >/dev/null ||
    fail "Beispiele was not added: $(ui read text "${page[@]}" --name RequiredText)"
  gui_screenshot components-by-keys "${page[@]}"
  keys Enter

  on ready ReadyHint || return
  keys Enter
  on finished ReadmeCheck || return
  gui_screenshot finished-by-keys "${page[@]}"
  keys Enter
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code of the install"
  # The readme box was checked: Setup opened the installed readme.
  local readme=(--caption-has readme)
  ui wait-window "${readme[@]}" >/dev/null || fail "the readme did not open: $(ui windows)"
  ui close "${readme[@]}" >/dev/null && ui wait-gone "${readme[@]}" >/dev/null ||
    fail "the readme's window did not close"

  local file
  for file in norla.txt readme.txt help/manual.txt samples/first.txt samples/second.txt; do
    [ -f "$installed/$file" ] || fail "$file was not installed: $(ls -R "$installed" 2>&1)"
  done

  remove
  expect_eq "$exit_code" 0 "exit code of the removal"
  expect_eq "$(cd "$installed" 2>/dev/null && find . -type f)" "" "files left after the removal"
  expect_eq "$(uninstall_command)" "" "uninstall entry after the removal"
}

run_cases german_by_keys
