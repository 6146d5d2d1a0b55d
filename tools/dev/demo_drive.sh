# shellcheck shell=bash
# Sourced by demo.sh after tests/gui/gui_lib.sh: drives the demo's wizard
# like a user, page by page, screenshotting each into $shots. Uses from
# demo.sh: $out, $language, $caption, $log, $suffix (added to the names of
# the screenshots).
#   drive_wizard    runs setup.exe to its end; sets $exit_code

chooser=(--class TSetLanguage)
page=(--caption-has "$caption")
# The Help component as the chosen language names and describes it.
case "$language" in
  English) help_name=Help help_description="The manual, for reading at your own pace." ;;
  German) help_name=Hilfe help_description="Das Handbuch, zum Lesen in Ihrem eigenen Tempo." ;;
  French) help_name=Aide help_description="Le manuel, à lire à votre rythme." ;;
esac

# show NAME CONTROL: waits for the page that holds CONTROL and screenshots
# the page window as NAME; fails the run when it does not come.
show() {
  ui wait-window "${page[@]}" --name "$2" --timeout 60000 >/dev/null ||
    { fail "the $1 page did not show; on screen: $(ui windows)"; return 1; }
  gui_screenshot "$1.$language$suffix" "${page[@]}"
  echo "  $1 page: $shots/$1.$language$suffix.png"
}

next() {
  ui click "${page[@]}" --name NextButton || fail "cannot click Next on the $1 page"
}

drive_wizard() {
  current=wizard
  gui_start setup "$out/package/setup.exe" "/l=$(winpath "$log")"
  local engine_pid=$started_pid
  ui wait-window "${chooser[@]}" --name LangCombo --timeout 60000 >/dev/null ||
    { fail "the language chooser did not show: $(ui windows)"; exit_code=1; return; }
  gui_screenshot "language.$language$suffix" "${chooser[@]}"
  echo "  language chooser: $shots/language.$language$suffix.png"
  ui select "$language" "${chooser[@]}" --name LangCombo || fail "cannot choose $language"
  ui click "${chooser[@]}" --name BitBtn1 || fail "cannot click OK"

  show welcome Body && next welcome

  # The agreement opens only to someone who scrolled to the end.
  show license LicenseText || { exit_code=1; return; }
  [ "$(ui read enabled "${page[@]}" --name AgreeCheck)" = 0 ] ||
    fail "the agreement box was open before the license was read"
  ui scroll bottom "${page[@]}" --name LicenseText || fail "cannot scroll the license"
  ui wait enabled 1 "${page[@]}" --name AgreeCheck >/dev/null ||
    fail "the agreement box stayed closed after scrolling to the end"
  ui check on "${page[@]}" --name AgreeCheck || fail "cannot accept the license"
  ui wait enabled 1 "${page[@]}" --name NextButton >/dev/null || fail "Next stayed disabled"
  gui_screenshot "license-accepted.$language$suffix" "${page[@]}"
  next license

  show destination FolderEdit && next destination

  show components ComponentTree || { exit_code=1; return; }
  ui select "$help_name" "${page[@]}" --name ComponentTree || fail "cannot select $help_name"
  ui wait text "$help_description" "${page[@]}" --name DescriptionText >/dev/null ||
    fail "no description of $help_name: $(ui read text "${page[@]}" --name DescriptionText)"
  gui_screenshot "components.$language$suffix" "${page[@]}"
  next components

  show ready ReadyHint && next ready
  # The installation is over in a few seconds: the moment the bar is on its
  # way, the engine is held still for the picture of its progress page.
  if ui wait-window "${page[@]}" --name ProgressBar --timeout 60000 >/dev/null &&
    ui freeze fill part "${page[@]}" --name ProgressBar --timeout 60000; then
    local status
    status=$(ui read text "${page[@]}" --name StatusText)
    gui_screenshot "progress.$language$suffix" "${page[@]}" &&
      echo "  progress page: $shots/progress.$language$suffix.png"
    ui thaw "${page[@]}" || fail "cannot let the engine go on"
    # The installer's own record of an action, never meant for a person.
    if [[ $status =~ ^[0-9]+:\  ]]; then fail "the progress page shows a raw record: $status"; fi
  else
    fail "the progress page was not caught with its bar moving: $(ui windows)"
  fi
  show finished ReadmeCheck && next finished
  gui_wait_exit "$engine_pid"
  # The readme box was checked: Setup has opened the installed readme.
  local readme=(--caption-has readme)
  if ui wait-window "${readme[@]}" --timeout 60000 >/dev/null; then
    gui_screenshot "readme.$language$suffix" "${readme[@]}"
    echo "  the readme Setup opened: $shots/readme.$language$suffix.png"
    ui close "${readme[@]}" >/dev/null
  else
    fail "the readme did not open: $(ui windows)"
  fi
}
