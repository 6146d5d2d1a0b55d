#!/usr/bin/env bash
# The demo's wizard pages (tools/demo/dialogs) shown one by one through the
# dialog view at 96, 144 and 192 DPI: each page must load, show its navigation
# buttons where a wizard has them, and grow with the DPI. The screenshots
# are the pictures docs/demo.md is made from.
#
#   demo_pages_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --viewer EXE --dialogs DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

pages=(welcome license destination components ready progress finished)
# The viewer does not bind, so the caption keeps its variable reference.
form=(--caption '$TITLE$ Setup')

scale() { echo $((($1 * $2 * 2 + 96) / 192)); }

# show_page PAGE DPI: shows PAGE, checks its geometry and buttons, takes its
# picture as PAGE_DPI.png and closes it.
show_page() {
  local page=$1 dpi=$2
  : >"$work/viewer.out"
  gui_start viewer "$viewer" "$(winpath "$dialogs/$page.dfm")" \
    --rules "$(winpath "$dialogs/$page.dfm.vekf")"
  local viewer_pid=$started_pid
  if ! ui wait-window "${form[@]}" >/dev/null; then
    fail "$page did not show at $dpi DPI ($(tr -d '\r' <"$work/viewer.out"))"
    return
  fi
  local cl ct cr cb l t r b
  read -r cl ct cr cb <<<"$(ui read client "${form[@]}")"
  expect_eq "$((cr - cl))x$((cb - ct))" "$(scale 495 "$dpi")x$(scale 360 "$dpi")" \
    "$page client area at $dpi DPI"
  # Back, Next and Cancel sit in the bottom right corner, in that order.
  read -r l t r b <<<"$(ui read rect "${form[@]}" --name CancelButton)"
  expect_eq "$((r - cl)),$((b - ct))" "$(scale 487 "$dpi"),$(scale 350 "$dpi")" \
    "$page Cancel in the corner at $dpi DPI"
  local back next
  back=$(ui read rect "${form[@]}" --name BackButton | cut -d' ' -f1)
  next=$(ui read rect "${form[@]}" --name NextButton | cut -d' ' -f1)
  [ "$back" -lt "$next" ] && [ "$next" -lt "$l" ] || fail "$page buttons out of order"
  gui_screenshot "${page}_$dpi" "${form[@]}"
  ui close "${form[@]}" >/dev/null
  gui_wait_exit "$viewer_pid" 60
}

case_pages_at_96_dpi() { for page in "${pages[@]}"; do show_page "$page" 96; done; }

# pages_at DPI: every page at DPI, then back to 96.
pages_at() {
  gui_dpi "$1"
  for page in "${pages[@]}"; do show_page "$page" "$1"; done
  gui_dpi 96
}
case_pages_at_144_dpi() { pages_at 144; }
case_pages_at_192_dpi() { pages_at 192; }

# The license page: the agreement waits for the reader, Next for the
# agreement.
case_license_rules() {
  gui_start viewer "$viewer" "$(winpath "$dialogs/license.dfm")" \
    --rules "$(winpath "$dialogs/license.dfm.vekf")"
  local viewer_pid=$started_pid
  ui wait-window "${form[@]}" >/dev/null || { fail "license did not show"; return; }
  expect_eq "$(ui read enabled "${form[@]}" --name AgreeCheck)" 0 "agreement before reading"
  expect_eq "$(ui read enabled "${form[@]}" --name NextButton)" 0 "Next before agreeing"
  ui close "${form[@]}" >/dev/null
  gui_wait_exit "$viewer_pid" 60
}

run_cases pages_at_96_dpi pages_at_144_dpi pages_at_192_dpi license_rules
