# shellcheck shell=bash
# Sourced by demo.sh after tests/gui/gui_lib.sh: drives the demo's wizard
# like a user, page by page, screenshotting each into $shots. Uses from
# demo.sh: $out, $language, $caption, $log.
#   drive_wizard    runs setup.exe to its end; sets $exit_code

chooser=(--class TSetLanguage)
page=(--caption-has "$caption")

# show NAME CONTROL: waits for the page that holds CONTROL and screenshots
# the page window as NAME; fails the run when it does not come.
show() {
  ui wait-window "${page[@]}" --name "$2" --timeout 60000 >/dev/null ||
    { fail "the $1 page did not show; on screen: $(ui windows)"; return 1; }
  gui_screenshot "$1.$language" "${page[@]}"
  echo "  $1 page: $shots/$1.$language.png"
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
  gui_screenshot "language.$language" "${chooser[@]}"
  echo "  language chooser: $shots/language.$language.png"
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
  gui_screenshot "license-accepted.$language" "${page[@]}"
  next license

  show destination FolderEdit && next destination

  show components ComponentTree || { exit_code=1; return; }
  ui select Help "${page[@]}" --name ComponentTree || fail "cannot select Help"
  ui wait text "The manual, for reading at your own pace." "${page[@]}" --name DescriptionText \
    >/dev/null || fail "no description of Help: $(ui read text "${page[@]}" --name DescriptionText)"
  gui_screenshot "components.$language" "${page[@]}"
  next components

  show ready ReadyHint && next ready
  # The installation of three small files may be over before the page is
  # caught on screen.
  local rect left top right bottom
  if ui wait-window "${page[@]}" --name ProgressBar --timeout 60000 >/dev/null &&
    rect=$(ui read rect "${page[@]}" 2>/dev/null); then
    read -r left top right bottom <<<"$rect"
    import -display "$display" -window root \
      -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$shots/progress.$language.png"
    echo "  progress page: $shots/progress.$language.png"
  else
    echo "  (the progress page was gone before its screenshot)"
  fi
  show finished ReadmeCheck && next finished
  gui_wait_exit "$engine_pid"
}
