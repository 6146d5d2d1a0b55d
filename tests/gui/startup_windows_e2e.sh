#!/usr/bin/env bash
# The engine's start-up windows on a real desktop: the splash (TSetupSplash,
# the package's setup.bmp) and the preparing window (TSetupInit). The package
# carries a test build of vek.lib that holds start-up at a gate while the
# windows are up (gate_library.cpp), so the test reads and photographs them
# for as long as it needs, then lets start-up go on and the run end.
#
#   startup_windows_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek GATED_VEK --pack BRENNIC_PACK --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack
gate="BrennicStartupGate"

mkdir -p "$work/res"
echo "readme" >"$work/res/readme.txt"
echo "database" >"$work/db.msi"
printf '%s\n' '[product]' 'product-code = {11111111-2222-3333-4444-555555555555}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {66666666-7777-8888-9999-AAAAAAAAAAAA}' '' \
  '[script]' 'Set Variable | GREETING | hello' >"$work/plain.src"
# A picture whose every pixel is known, so the screen can be compared with it.
convert -size 400x240 gradient:'#1d4e89-#5fa8d3' -fill white -stroke white \
  -draw 'rectangle 20,20 120,60' -draw 'circle 300,150 340,150' BMP3:"$work/splash.bmp"

# package NAME [brennic-pack options]: $work/NAME/setup.exe with the gated vek.lib.
package() {
  local name=$1; shift
  "$pack" package "$work/plain.src" --engine "$engine" --out "$work/$name" --vek "$vek" \
    --res-folder "$work/res" --msi "$work/db.msi" "$@" >/dev/null || fail "brennic-pack failed"
}

# start_at_gate NAME: starts NAME/setup.exe and waits until start-up is held
# at the gate with its windows up.
start_at_gate() {
  BRENNIC_TEST_GATE=$gate gui_start "$1" "$work/$1/setup.exe"
  engine_pid=$started_pid
  ui wait-event "$gate" --timeout 60000 || fail "start-up did not reach the gate"
  ui wait-window --class TSetupInit >/dev/null || fail "no preparing window"
}

# release: lets start-up go on; the windows go and the run ends normally.
release() {
  ui signal "$gate" || fail "cannot open the gate"
  ui wait-gone --class TSetupInit --timeout 60000 || fail "the preparing window stayed"
  ui wait-gone --class TSetupSplash --timeout 5000 || fail "the splash stayed"
  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
}

# field FIELD SELECTOR...: one field of a window or control.
field() { local name=$1; shift; ui read "$name" "$@"; }

# scale VALUE DPI: a length of the 96 DPI design at DPI, rounded as MulDiv does.
scale() { echo $((($1 * $2 * 2 + 96) / 192)); }

# check_preparing_layout DPI: the preparing window's layout in its client
# area's pixels, designed at 96 DPI and grown with the DPI.
check_preparing_layout() {
  local dpi=$1 client_left client_top client_right client_bottom
  read -r client_left client_top client_right client_bottom <<<"$(field client --class TSetupInit)"
  expect_eq "$((client_right - client_left))x$((client_bottom - client_top))" \
    "$(scale 369 "$dpi")x$(scale 89 "$dpi")" "client area at $dpi DPI"
  local control id x y width height left top right bottom expected
  # id:left,top,width,height of Label1, Image1 and ProgressBar at 96 DPI.
  for control in 2:56,16,297,33 3:16,16,32,32 5:16,56,337,17; do
    id=${control%%:*}
    IFS=, read -r x y width height <<<"${control#*:}"
    expected="$(scale "$x" "$dpi"),$(scale "$y" "$dpi"),$(($(scale $((x + width)) "$dpi") - \
      $(scale "$x" "$dpi")))x$(($(scale $((y + height)) "$dpi") - $(scale "$y" "$dpi")))"
    read -r left top right bottom <<<"$(field rect --class TSetupInit --id "$id")"
    expect_eq "$((left - client_left)),$((top - client_top)),$((right - left))x$((bottom - top))" \
      "$expected" "control $id (left,top,size) at $dpi DPI"
  done
}

# The preparing window's texts and which of its two icons shows.
check_preparing_content() {
  expect_eq "$(field visible --class TSetupInit --id 3) $(field visible --class TSetupInit --id 4)" \
    "1 0" "Image1 shown, Image2 hidden"
  expect_eq "$(field text --class TSetupInit)" "Brennic Wizard" "caption"
  expect_eq "$(field text --class TSetupInit --id 2)" \
    "Brennic is preparing the Brennic Wizard which will install this application. Please wait." \
    "label"
}

# Something was drawn in a region of a screenshot: its darkest pixel is dark
# (text) or it holds more than one colour (an icon on the face colour).
check_drawn() {
  local shot=$1 geometry=$2 what=$3 colours darkest
  colours=$(convert "$shot" -crop "$geometry" +repage -unique-colors -format '%w' info:)
  darkest=$(convert "$shot" -crop "$geometry" +repage -colorspace Gray -format '%[fx:minima]' info:)
  [ "$colours" -gt 1 ] || fail "$what: nothing drawn (one colour)"
  echo "$what: $colours colours, darkest $darkest" >>"$work/drawn.txt"
}

case_with_splash() {
  package splash --bmp "$work/splash.bmp"
  start_at_gate splash
  ui wait-window --class TSetupSplash >/dev/null || fail "no splash"
  local sl st sr sb pl pt pr pb
  read -r sl st sr sb <<<"$(field rect --class TSetupSplash)"
  read -r pl pt pr pb <<<"$(field rect --class TSetupInit)"
  expect_eq "$((sr - sl))x$((sb - st))" "400x240" "splash sized to its picture"
  expect_eq "$sl,$st" "$(((1024 - 400) / 2)),$(((768 - 240) / 2))" "splash centred on the desktop"
  expect_eq "$pl,$pt" "$((sl + 200 + 50)),$((sb + 25))" "preparing window below right of the splash"
  check_preparing_layout 96
  check_preparing_content

  gui_screenshot startup-screen
  gui_screenshot startup-splash --class TSetupSplash
  gui_screenshot startup-preparing --class TSetupInit
  # The splash on the screen is the picture, pixel for pixel.
  local differing
  differing=$(compare -metric AE "$shots/startup-splash.png" "$work/splash.bmp" null: 2>&1)
  expect_eq "$differing" 0 "pixels of the splash that differ from setup.bmp"
  local cl ct cr cb
  read -r cl ct cr cb <<<"$(field client --class TSetupInit)"
  check_drawn "$shots/startup-screen.png" "297x33+$((cl + 56))+$((ct + 16))" "label"
  check_drawn "$shots/startup-screen.png" "32x32+$((cl + 16))+$((ct + 16))" "icon"
  check_drawn "$shots/startup-screen.png" "337x17+$((cl + 16))+$((ct + 56))" "progress bar"
  release
}

case_without_splash() {
  package nosplash
  start_at_gate nosplash
  ui windows --class TSetupSplash | grep -q . && fail "a splash without setup.bmp"
  local pl pt pr pb
  read -r pl pt pr pb <<<"$(field rect --class TSetupInit)"
  expect_eq "$pl,$pt" "$(((1024 - (pr - pl)) / 2)),$(((768 - (pb - pt)) / 2))" "centred"
  gui_screenshot nosplash-preparing --class TSetupInit
  release
}

# The layout grows with the DPI (the engine is DPI-aware: nothing scales it
# for the engine).
case_dpi() {
  local dpi
  for dpi in 144 192; do
    gui_dpi "$dpi"
    start_at_gate splash
    check_preparing_layout "$dpi"
    gui_screenshot "startup-screen-$dpi-dpi"
    gui_screenshot "startup-preparing-$dpi-dpi" --class TSetupInit
    release
  done
  gui_dpi 96
}

run_cases with_splash without_splash dpi
