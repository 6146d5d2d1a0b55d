#!/usr/bin/env bash
# The dialog view on a real desktop: a definition with one control of each
# of the 39 kinds shown by dialog_viewer, every control a window of its own
# where the designer placed it, input reported as events, the rules run over
# the live windows, and the layout scaled from the designed 96 DPI; bold
# text drawn bold at every size (fonts/weights.dfm).
#
#   dialog_view_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --viewer EXE --dialogs DIR --weights DFM --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

caption="Every kind of control"
cp -r "$dialogs" "$work/folder"
form=(--caption "$caption")

# show [DPI]: the viewer with the definition, its rules and its page, from
# the definition's folder (the file controls show it); waits until it is up.
show() {
  [ $# -eq 0 ] || gui_dpi "$1"
  : >"$work/viewer.out"
  cd "$work/folder" || return
  gui_start viewer "$viewer" "$(winpath "$work/folder/kinds.dfm")" \
    --rules "$(winpath "$work/folder/kinds.dfm.vekf")" --page "$(winpath "$work/folder/index.htm")"
  cd - >/dev/null || return
  viewer_pid=$started_pid
  ui wait-window "${form[@]}" >/dev/null || fail "the dialog did not show"
  wait_event shown
}

close() {
  ui close "${form[@]}" >/dev/null
  gui_wait_exit "$viewer_pid" 60
}

# wait_event LINE: waits, with a deadline, until the viewer printed LINE.
wait_event() {
  timeout 30 bash -c 'until tr -d "\r" <"$2" | grep -qxF -- "$1"; do sleep 0.1; done' _ "$1" \
    "$work/viewer.out" || fail "no event '$1' (got: $(tr -d '\r' <"$work/viewer.out" | tr '\n' ';'))"
}

field() { local name=$1; shift; ui read "$name" "${form[@]}" "$@"; }

# scale VALUE DPI: a length of the 96 DPI design at DPI, rounded as MulDiv does.
scale() { echo $((($1 * $2 * 2 + 96) / 192)); }

# Every component but the glass frame (no window: it changes the form's
# frame) is a window of the class the kind maps to, found by its name.
case_every_kind() {
  show
  gui_screenshot every_kind "${form[@]}"
  ui list "${form[@]}" | awk '{print $3 ":" $1}' | sort >"$work/controls.txt"
  local expected
  expected=$(sort <<'LIST'
Animate1:SysAnimate32
Bevel1:TBevel
BitBtn1:Button
Button1:Button
CheckBox1:Button
CheckListBox1:ListBox
ComboBox1:ComboBox
DirectoryListBox1:ListBox
DriveComboBox1:ComboBox
Edit1:Edit
Edit2:Edit
FileListBox1:ListBox
FilterComboBox1:ComboBox
FlashFrame1:TFlashFrame
Gauge1:TGauge
GroupBox1:TGroupBox
HTMLViewer1:THTMLViewer
Image1:TImage
Label1:TLabel
ListBox1:ListBox
MaskEdit1:Edit
Memo1:Edit
PTShellCombo1:ComboBoxEx32
PTShellList1:SysListView32
PTShellTree1:SysTreeView32
PageControl1:SysTabControl32
Panel1:TPanel
ProgressBar1:msctls_progress32
RadioButton1:Button
RadioButton2:Button
RichEdit1:RichEdit50W
RzBmpButton1:Button
RzFormShape1:TRzFormShape
Shape1:TShape
SpeedButton1:Button
StaticText1:Static
TabSheet1:TTabSheet
TabSheet2:TTabSheet
TrackBar1:msctls_trackbar32
TreeView1:SysTreeView32
UpDown1:msctls_updown32
LIST
)
  expect_eq "$(grep -v '^-:' "$work/controls.txt")" "$expected" "named control windows"
  expect_eq "$(field item --name ListBox1 | tr '\n' '|')" "0 English|1 Deutsch|2 Français|" \
    "list items"
  expect_eq "$(field selected --name ComboBox1)" 1 "designed ItemIndex"
  expect_eq "$(field position --name TrackBar1) $(field position --name ProgressBar1)" "3 60" \
    "positions"
  expect_eq "$(field text --name Edit2)" 5 "up-down shows its position in its edit"
  expect_eq "$(field item --name TreeView1 | tr '\n' '|')" \
    "0 - 0 0 Program files|1 - 0 0 Main program|1 - 0 0 Help files|0 - 0 0 Samples|" \
    "designed tree nodes"
  expect_eq "$(field item --name FileListBox1 | tr '\n' '|')" "0 kinds.dfm|" \
    "file list: the folder's files through the filter combo's first filter"
  close
}

# The user's input comes out as events, one per action.
case_events() {
  show
  ui select Deutsch "${form[@]}" --name ListBox1 && wait_event "click ListBox1"
  ui select Large "${form[@]}" --name ComboBox1 && wait_event "change ComboBox1"
  ui click "${form[@]}" --name BitBtn1 && wait_event "click BitBtn1"
  ui select "Program files/Help files" "${form[@]}" --name TreeView1 &&
    wait_event "change TreeView1"
  ui click --mouse "${form[@]}" --name Shape1 && wait_event "mouse-up Shape1"
  ui click --mouse "${form[@]}" --name Image1 && wait_event "click Image1"
  ui type "D:\\Apps" "${form[@]}" --name Edit1 && wait_event "change Edit1"
  close
}

# The rules read and write the windows: a check box enables the default
# button, an edit's text is copied into a static text, an empty edit
# compares equal to an empty value.
case_rules_over_live_windows() {
  show
  expect_eq "$(field enabled --name Button1)" 0 "Next disabled while not agreed"
  expect_eq "$(field text --name StaticText1)" 'C:\Program Files\Norla' "copied text"
  ui check on "${form[@]}" --name CheckBox1 && wait_event "click CheckBox1"
  ui wait enabled 1 "${form[@]}" --name Button1 >/dev/null || fail "Next not enabled"
  ui set-text "" "${form[@]}" --name Edit1
  ui wait text "Nothing typed" "${form[@]}" --name StaticText1 >/dev/null ||
    fail "rule on the empty edit did not hold"
  gui_screenshot rules_applied "${form[@]}"
  ui check off "${form[@]}" --name CheckBox1
  ui wait enabled 0 "${form[@]}" --name Button1 >/dev/null || fail "Next not disabled again"
  close
}

# The page viewer draws the page and scrolls it.
case_page_viewer() {
  show
  gui_screenshot page_top "${form[@]}" --name HTMLViewer1
  ui scroll bottom "${form[@]}" --name HTMLViewer1
  gui_screenshot page_scrolled "${form[@]}" --name HTMLViewer1
  close
}

# At 144 DPI the form and every control grow by half, the fonts with them.
case_scaled_to_144_dpi() {
  show 144
  local cl ct cr cb l t r b
  read -r cl ct cr cb <<<"$(field client)"
  expect_eq "$((cr - cl))x$((cb - ct))" "$(scale 640 144)x$(scale 460 144)" "client area"
  read -r l t r b <<<"$(field rect --name ListBox1)"
  expect_eq "$((l - cl)),$((t - ct)),$((r - l))" \
    "$(scale 170 144),$(scale 70 144),$(($(scale 290 144) - $(scale 170 144)))" "list box"
  read -r l t r b <<<"$(field rect --name Label1)"
  expect_eq "$((l - cl)),$((t - ct))" "$(scale 8 144),$(scale 8 144)" "label"
  gui_screenshot every_kind_144 "${form[@]}"
  close
}

# ink NAME: how dark the screenshot NAME is on average, in thousandths.
ink() {
  convert "$shots/$1.png" -colorspace Gray -format '%[fx:round(1000 * (1 - mean))]' info:
}

# The same caption in the same face and size, regular and bold, at the
# sizes where the test prefix's Tahoma Bold had drawn regular glyphs
# (docs/testing-gui.md, "Fonts"): the bold one must carry clearly more ink.
case_bold_text() {
  local dpi size regular bold
  for dpi in 96 144; do
    gui_dpi "$dpi"
    gui_start weights "$viewer" "$(winpath "$weights")"
    local weights_pid=$started_pid
    ui wait-window --caption "Font weights" >/dev/null || { fail "weights did not show"; return; }
    for size in 11 16; do
      gui_screenshot "regular${size}_$dpi" --caption "Font weights" --name "Regular$size"
      gui_screenshot "bold${size}_$dpi" --caption "Font weights" --name "Bold$size"
      regular=$(ink "regular${size}_$dpi")
      bold=$(ink "bold${size}_$dpi")
      # Regular and bold faces differ by half or more; the same glyphs by nothing.
      [ "$((bold * 10))" -ge "$((regular * 13))" ] ||
        fail "-$size pixels at $dpi DPI: bold ink $bold is not above regular $regular by 30 %"
    done
    ui close --caption "Font weights" >/dev/null
    gui_wait_exit "$weights_pid" 60
  done
  gui_dpi 96
}

run_cases every_kind events rules_over_live_windows page_viewer scaled_to_144_dpi bold_text
