#!/usr/bin/env bash
# The UI driver against gui_sample, a dialog with one control of each kind:
# every command is checked by the notification the dialog reports in its
# "LastEvent" text or by the state the driver reads back.
#
#   driver_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE --sample EXE --work DIR
# GUI_CASES="case ..." runs only those cases.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

sample_caption="Driver sample"
quick=15000  # the deadline of waits for what an action already done brings about

# event TEXT: waits until the sample reports TEXT.
event() { ui wait text "$1" --name LastEvent --timeout "$quick" >/dev/null || fail "no event '$1'"; }

start_sample() {
  gui_start sample "$sample"
  sample_pid=$started_pid
  ui wait-window --caption "$sample_caption" >/dev/null || fail "the sample did not show"
}

stop_sample() {
  ui close --caption "$sample_caption"
  gui_wait_exit "$sample_pid" 60
  expect_eq "$exit_code" 0 "sample's exit code"
}

case_read() {
  local listing
  listing=$(ui list --caption "$sample_caption")
  for name in GreetButton AcceptBox NameEdit ItemList SizeCombo Progress FeatureTree FileList \
    Pages LastEvent; do
    grep -q " $name visible enabled " <<<"$listing" || fail "list lacks $name: $listing"
  done
  expect_eq "$(ui read kind --name AcceptBox)" checkbox "kind of a check box"
  expect_eq "$(ui read checked --name AcceptBox)" 0 "check box state"
  expect_eq "$(ui read --name SizeCombo | grep -E '^(count|item|selected|text) ')" \
    "$(printf '%s\n' 'text Typical' 'count 3' 'item 0 Compact' 'item 1 Typical' 'item 2 Complete' 'selected 1')" \
    "combo box"
  expect_eq "$(ui read range --name Progress) $(ui read position --name Progress)" "0 200 42" \
    "progress bar"
  expect_eq "$(ui read item --name FeatureTree)" \
    "$(printf '%s\n' '0 0 0 1 Program' '1 0 0 0 Core' '1 0 0 0 Extras' '2 0 0 0 Samples' '2 0 0 0 Help')" \
    "tree items (depth check selected expanded text)"
  expect_eq "$(ui read item --name FileList)" \
    "$(printf '%s\n' '0 0 0 readme.txt|1 KB' '1 0 0 app.exe|2 MB' '2 0 0 data.bin|5 MB')" \
    "list view items (index check selected texts)"
  expect_eq "$(ui read item --name Pages)" "$(printf '%s\n' '0 General' '1 Advanced')" "tabs"
  # The same control found by class and index, by text (mnemonic or not) and by id.
  expect_eq "$(ui read name --ctl-class Button --index 1)" NextButton "by class and index"
  expect_eq "$(ui read name --text 'Next >')" NextButton "by text without the mnemonic"
  expect_eq "$(ui read name --text '&Next >' --caption "$sample_caption")" NextButton "by text"
  expect_eq "$(ui read name --id 102)" AcceptBox "by id"
  local rect
  read -r left top right bottom <<<"$(ui read rect --name GreetButton)"
  [ $((right - left)) -gt 0 ] && [ $((bottom - top)) -gt 0 ] || fail "button rectangle $left $top $right $bottom"
}

case_messages() {
  ui click --name GreetButton && event "clicked Greet 0"
  ui check on --name AcceptBox && event "clicked I &accept 1"
  expect_eq "$(ui read checked --name AcceptBox)" 1 "checked after check on"
  ui check off --name AcceptBox && event "clicked I &accept 0"
  ui check on --name RadioLarge && event "clicked Large 1"
  ui check off --name RadioLarge 2>/dev/null
  expect_eq $? 2 "exit code for clearing a radio button"
  ui set-text "Ada Lovelace" --name NameEdit && event "changed Ada Lovelace"
  ui select "Item 7" --name ItemList && event "selected item 7"
  ui select "#2" --name SizeCombo && event "selected size 2"
  ui select "Program/Extras/Help" --name FeatureTree && event "selected tree item"
  ui wait item "2 0 1 0 Help" --name FeatureTree --timeout "$quick" >/dev/null ||
    fail "tree item not selected"
  ui select "app.exe" --name FileList && event "selected file 1"
  ui select "Advanced" --name Pages && event "selected page 1"
  ui select "Missing" --name ItemList 2>/dev/null
  expect_eq $? 1 "exit code for a missing item"
  ui scroll down 5 --name NotesEdit
  expect_eq "$(ui read first-line --name NotesEdit)" 5 "edit scrolled by lines"
  ui scroll pagedown 1 --name ItemList
  [ "$(ui read top --name ItemList)" -gt 0 ] || fail "list box did not scroll"
  ui scroll top --name ItemList
  expect_eq "$(ui read top --name ItemList)" 0 "list box scrolled to the top"
}

case_keyboard() {
  ui type "Grace Hopper" --name NameEdit && event "changed Grace Hopper"
  ui keys Enter --caption "$sample_caption" && event "ok pressed"
  ui keys Escape && event "cancel pressed"
  ui keys Alt+N && event "clicked &Next > 0"
  ui keys Space --name AcceptBox && event "clicked I &accept 1"
  # Tab moves the focus from the check box into the radio group, to its checked button.
  ui keys Tab && ui wait focused 1 --name RadioLarge --timeout "$quick" >/dev/null ||
    fail "Tab did not move the focus"
  ui check on "Program/Core" --name FeatureTree
  ui wait item "1 1 1 0 Core" --name FeatureTree --timeout "$quick" >/dev/null ||
    fail "tree item not checked by Space"
  ui check on "data.bin" --name FileList
  ui wait item "2 1 1 data.bin|5 MB" --name FileList --timeout "$quick" >/dev/null ||
    fail "list view item not checked by Space"
}

case_mouse() {
  ui click --mouse --name GreetButton && event "clicked Greet 0"
  ui scroll top --name ItemList
  ui scroll down 2 --mouse --name ItemList
  ui wait top 6 --name ItemList --timeout "$quick" >/dev/null ||
    fail "wheel did not scroll three lines a notch: top $(ui read top --name ItemList)"
}

case_boxes() {
  ui click --name AskButton
  expect_eq "$(ui msgbox no --caption 'Sample question')" "message Sample question|Shall we go on?" \
    "message box text"
  event "answer 7"
  ui click --name AskButton
  ui msgbox '&Yes' >/dev/null && event "answer 6"
  gui_screenshot sample-before-browse
  ui click --name BrowseButton
  ui browse ok 'C:\windows\system32' >/dev/null && event 'folder C:\windows\system32'
  ui click --name BrowseButton
  ui browse cancel && event "folder cancelled"
}

case_waits() {
  local started=$SECONDS
  ui wait-window --caption "No such window" --timeout 300 2>/dev/null
  expect_eq $? 3 "exit code of a wait that timed out"
  ui wait text "never" --name LastEvent --timeout 300 2>/dev/null
  expect_eq $? 3 "exit code of a condition that timed out"
  ui click --name NoSuchControl --timeout 300 2>/dev/null
  expect_eq $? 3 "exit code of an action without its control"
  ui frobnicate 2>/dev/null
  expect_eq $? 2 "exit code of an unknown command"
  # A script of commands from standard input, stopping at its first failure.
  printf '%s\n' '# comment' 'click --name GreetButton' 'wait text "clicked Greet 0" --name LastEvent' \
    'read --name NoSuchControl --timeout 200' 'click --name AskButton' |
    "$wine_gui" "$prefix" "$driver" -f - >/dev/null 2>"$work/script.err"
  expect_eq $? 3 "exit code of a failing script"
  grep -q 'line 4' "$work/script.err" || fail "script error names no line: $(cat "$work/script.err")"
  ui msgbox ok --timeout 300 >/dev/null 2>&1 && fail "the script ran on after its failure"
}

# The DPI reaches programs started after it is set: dialog units grow with it.
case_dpi() {
  local width96 width dpi
  for dpi in 96 144 192; do
    stop_sample
    gui_dpi "$dpi"
    start_sample
    read -r left top right bottom <<<"$(ui read rect --caption "$sample_caption")"
    width=$((right - left))
    [ "$dpi" -eq 96 ] && width96=$width
    gui_screenshot "sample-$dpi-dpi"
    # Within a few pixels of the scaled width (dialog units round).
    local expected=$((width96 * dpi / 96))
    [ $((width - expected)) -le 8 ] && [ $((expected - width)) -le 8 ] ||
      fail "width at $dpi DPI: $width, expected about $expected"
  done
}

case_close() {
  stop_sample
  ui wait-gone --caption "$sample_caption" --timeout "$quick" || fail "sample still shown"
}

start_sample
run_cases read messages keyboard mouse boxes waits dpi close
