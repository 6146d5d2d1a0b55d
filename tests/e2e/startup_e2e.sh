#!/usr/bin/env bash
# End-to-end checks of the engine's start-up under Wine: each case packs a
# small setup with brennic-pack, runs it through launch_probe (which reports
# the full exit code, the windows that appeared and the message boxes it
# answered) and checks exit code, support folders and trace log.
#
#   startup_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                  --probe EXE --pack BRENNIC_PACK --work DIR [CASE...]
set -u
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
require_pack
fresh_work
start_wine_server
temp_folder=""
for user_folder in "$prefix"/drive_c/users/*/; do
  case "$user_folder" in */Public/) continue ;; esac
  temp_folder=${user_folder}Temp
done
mkdir -p "$temp_folder"
clear_support_folders() { rm -rf "$temp_folder"/vek*; }
support_folders() { (cd "$temp_folder" && ls -d vek* 2>/dev/null | sort | tr '\n' ' '); }

# source_file NAME [SCRIPT LINES...]: a script source with the given lines.
source_file() {
  local name=$1; shift
  {
    printf '[product]\nproduct-code = {11111111-2222-3333-4444-555555555555}\n'
    printf 'title = Norla\nversion = 1.0\nbuild-mode = 1\n'
    printf 'revision-code = {66666666-7777-8888-9999-AAAAAAAAAAAA}\n\n[script]\n'
    for line in "$@"; do printf '%s\n' "$line"; done
  } >"$work/$name.src"
  echo "$work/$name.src"
}

resources="$work/res"
mkdir -p "$resources/nested/deeper"
echo "readme" >"$resources/readme.txt"
echo "deep" >"$resources/nested/deeper/deep.txt"
echo "database" >"$work/db.msi"
echo "patch" >"$work/db.msp"

# package NAME SOURCE [brennic-pack options]: builds $work/NAME/setup.exe ...
package() {
  local name=$1 source=$2; shift 2
  "$pack" package "$source" --engine "$engine" --out "$work/$name" --vek "$vek" "$@" >/dev/null ||
    fail "brennic-pack failed for $name"
}

# Start-up's own lines of a trace log (the interpreter's lines between
# <RunScript> and </RunScript> are its business).
startup_lines() {
  iconv -f UTF-16LE -t UTF-8 "$1" | tr -d '\r' |
    awk '/^  <RunScript>$/ {print; skip=1; next} /^  <\/RunScript>$/ {skip=0} !skip'
}

wanted() {
  [ ${#cases[@]} -eq 0 ] && return 0
  local c; for c in "${cases[@]}"; do [ "$c" = "$1" ] && return 0; done
  return 1
}

plain_src=$(source_file plain "Set Variable | GREETING | hello")

case_normal_run() {
  package normal "$plain_src" --res-folder "$resources" --msi "$work/db.msi"
  local log="$work/normal/setup.log"
  printf 'left over from an earlier run, longer than nothing\n' >"$log"
  run normal /s "/l=$(winpath "$log")"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(head -c 2 "$log" | od -An -c | tr -d ' ')" '<\0' "log starts without byte-order mark"
  local expected
  expected=$(printf '%s\n' '<Brennic>' '  <SetupSplash>' '    <StubSize>' '    </StubSize>' \
    '    <StubData>' '    </StubData>' '    <GlobalLists>' '    </GlobalLists>' \
    '    <SupportDir>' '    </SupportDir>' '    <ExtractArchive>' '    </ExtractArchive>' \
    '    <ExtractResource>' '    </ExtractResource>' '    <ResourcePath>' '    </ResourcePath>' \
    '    <Dialogs>' '    </Dialogs>' '  </SetupSplash>' '  <RunScript>' '  </RunScript>' \
    '  <Free>' '  </Free>' '  <CachedSupportDir>' '  </CachedSupportDir>' '</Brennic>')
  expect_eq "$(startup_lines "$log")" "$expected" "trace log lines"
  iconv -f UTF-16LE -t UTF-8 "$log" | grep -q "left over" && fail "log not truncated"
  [ "$(tail -c 4 "$log" | od -An -tx1 | tr -d ' ')" = "0d000a00" ] || fail "log lines end in CR LF"
  expect_eq "$(support_folders)" "" "support folder removed"
  printf '%s\n' "$output" | grep -q '^window' && fail "a window appeared in a silent run"
}

case_no_script() {
  mkdir -p "$work/bare" && cp "$engine" "$work/bare/setup.exe"
  run bare /s
  expect_eq "$exit_code" 13 "silent exit code"
  printf '%s\n' "$output" | grep -q '^window' && fail "a window appeared: $output"
  run bare
  expect_eq "$exit_code" 13 "exit code"
  printf '%s\n' "$output" | grep -qx 'message Brennic Wizard|For internal use only' ||
    fail "no 'For internal use only' box: $output"
}

case_corrupt_script() {
  mkdir -p "$work/badscript"
  { cat "$engine"; printf 'Set Variable\r\n'; } >"$work/badscript/setup.exe"
  run badscript /s
  expect_eq "$exit_code" 11 "silent exit code"
  run badscript
  expect_eq "$exit_code" 11 "exit code"
  printf '%s\n' "$output" | grep -q '^message Brennic Wizard|Runtime error in install: .' ||
    fail "no runtime error box: $output"
}

case_missing_resource() {
  package nores "$plain_src" --msi "$work/db.msi"
  run nores /s
  expect_eq "$exit_code" 14 "silent exit code"
  run nores /update
  expect_eq "$exit_code" 14 "exit code"
  printf '%s\n' "$output" | grep -qx 'message Brennic Wizard|Setup resource not found' ||
    fail "no 'Setup resource not found' box: $output"
  # Ends at once: the support folder stays (and the next run takes the next number).
  expect_eq "$(support_folders)" "vek1 vek2 " "support folders left"

  # A message file appended to vek.lib translates the engine's own texts.
  { cat "$vek"; for n in $(seq 1 115); do
      if [ "$n" -eq 2 ]; then printf 'Ressource fehlt\r\n'; else printf 'text %d\r\n' "$n"; fi
    done; } >"$work/nores/vek.lib"
  run nores
  printf '%s\n' "$output" | grep -qx 'message Brennic Wizard|Ressource fehlt' ||
    fail "message file beside the archive library not used: $output"
  expect_eq "$exit_code" 14 "exit code with a translated message"
}

case_corrupt_resource() {
  package corrupt "$plain_src" --res-folder "$resources" --msi "$work/db.msi"
  local size; size=$(stat -c %s "$work/corrupt/setup.res")
  head -c $((size / 2)) "$work/corrupt/setup.res" >"$work/corrupt/cut.res"
  mv "$work/corrupt/cut.res" "$work/corrupt/setup.res"
  run corrupt /s
  expect_eq "$exit_code" 15 "exit code for a truncated archive"
  expect_eq "$(support_folders)" "vek1 " "support folder left"
  printf 'not an archive at all' >"$work/corrupt/setup.res"
  run corrupt /qn
  expect_eq "$exit_code" 15 "exit code for a foreign file"
}

case_no_database() {
  package nodb "$plain_src" --res-folder "$resources"
  run nodb -s
  expect_eq "$exit_code" 16 "exit code"
  expect_eq "$(support_folders)" "vek1 " "support folder left"
  ls "$temp_folder/vek1/nested/deeper/deep.txt" >/dev/null 2>&1 || fail "resources not extracted"
}

case_patch_only() {
  package patch "$plain_src" --res-folder "$resources" --msp "$work/db.msp"
  run patch /s
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(support_folders)" "" "support folder removed"
}

# A script that fails validation ends the process at once and keeps the
# support folder, which shows what start-up put there.
invalid_src=$(source_file invalid "Set Variable | A | 1" "End")

case_readonly_database() {
  package readonly "$invalid_src" --res-folder "$resources" --msi "$work/db.msi"
  chmod 444 "$work/readonly/setup.msi"
  run readonly /s
  expect_eq "$exit_code" 314 "exit code of a script failing validation"
  local copy="$temp_folder/vek1/setup.msi"
  [ -f "$copy" ] || fail "database not copied"
  [ -w "$copy" ] && [ "$(stat -c %A "$copy" | cut -c3)" = w ] || fail "copy is read-only"
  cmp -s "$copy" "$work/db.msi" || fail "copy differs"
  [ -f "$temp_folder/vek1/readme.txt" ] || fail "resources missing"
}

case_support_numbering() {
  package numbering "$invalid_src" --res-folder "$resources" --msi "$work/db.msi"
  mkdir -p "$temp_folder/vek1" "$temp_folder/vek2"
  run numbering /s
  expect_eq "$(support_folders)" "vek1 vek2 vek3 " "with vek1 and vek2 left"
  [ -f "$temp_folder/vek3/setup.msi" ] || fail "vek3 not used"
  clear_support_folders
  mkdir -p "$temp_folder/vek2"
  run numbering /s
  [ -f "$temp_folder/vek1/setup.msi" ] || fail "with only vek2 left, vek1 is not used"
  # A file bearing a candidate name is passed over as well.
  clear_support_folders
  : >"$temp_folder/vek1"
  run numbering /s
  [ -f "$temp_folder/vek2/setup.msi" ] || fail "a file named vek1 was not passed over"
}

case_dll_redirection() {
  package dotlocal "$plain_src" --res-folder "$resources" --msi "$work/db.msi"
  mkdir -p "$work/dotlocal/setup.exe.local"
  run dotlocal /s "/l=$(winpath "$work/dotlocal/setup.log")"
  expect_eq "$exit_code" 11 "exit code beside a .local folder"
  expect_eq "$(support_folders)" "" "no support folder"
  [ -e "$work/dotlocal/setup.log" ] && fail "the run went on"
  run dotlocal
  printf '%s\n' "$output" | grep -q '^message Brennic Wizard|Runtime error in install: ' ||
    fail "no error box: $output"
}

# The trace log follows LOGGED: a script that ends by pointing LOGGED at a
# path built from a variable writes its last lines there, which shows the
# variable's value. One observation per script (only the last path is written).
case_command_line() {
  local seen="$work/seen"
  mkdir -p "$seen/gpo" "$seen/target dir"
  package cmdtext "$(source_file cmdtext \
    'Set Variable | C | $CMDLINE$' \
    'Replace String | C | ^s | SP | FALSE | TRUE' \
    'Replace String | C | / | _ | FALSE | TRUE' \
    "Set Variable | LOGGED | $(winpath "$seen")\\cmd-\$C\$.log" \
    'Terminate with Exit Code | 70000')" --res-folder "$resources" --msi "$work/db.msi"
  # LOGGED is read before each line: a line must follow the assignment.
  package gpo "$(source_file gpo 'Set Variable | LOGGED | $GPOPATH$gpo.log' 'Set Variable | X | 1')" \
    --res-folder "$resources" --msi "$work/db.msi"
  package target "$(source_file target 'Set Variable | LOGGED | $TARGETDIR$\override.log' \
    'Set Variable | X | 1')" \
    --res-folder "$resources" --msi "$work/db.msi"

  # Two spaces after the quoted program name: the command text keeps one.
  PROBE_COMMAND_LINE="\"$(winpath "$work/cmdtext/setup.exe")\"  /s" run cmdtext
  expect_eq "$exit_code" 70000 "exit code set by the script (all 32 bits)"
  [ -f "$seen/cmd-SP_s.log" ] || fail "CMDLINE was not ' /s': $(ls "$seen")"

  # The log path is lower-cased.
  run gpo /S "/L=$(winpath "$seen/Upper.LOG")"
  [ -f "$seen/upper.log" ] || fail "log path not lower-cased: $(ls "$seen")"

  # /g= gives GPOPATH; -g= is no option.
  run gpo /s "/g=$(winpath "$seen/gpo/app.msi")"
  [ -f "$seen/gpo/gpo.log" ] || fail "GPOPATH not taken from /g="
  rm -f "$seen"/gpo/*.log
  run gpo /s "-g=$(winpath "$seen/gpo/app.msi")"
  [ -f "$seen/gpo/gpo.log" ] && fail "-g= was taken as the deployment path"

  # NAME=VALUE (a quoted argument with a space) reaches the script.
  run target /s "TargetDir=$(winpath "$seen/target dir")"
  [ -f "$seen/target dir/override.log" ] || fail "TargetDir=... did not reach TARGETDIR"

  # /silent is no silent switch: the windows appear. updatesetup: none, the
  # script still runs.
  run cmdtext /silent
  printf '%s\n' "$output" | grep -q '^window TSetupInit ' || fail "/silent ran silent: $output"
  expect_eq "$exit_code" 70000 "exit code with /silent"
  run cmdtext -UpdateSetup
  printf '%s\n' "$output" | grep -q '^window TSetup' && fail "splash with updatesetup: $output"
  expect_eq "$exit_code" 70000 "exit code with updatesetup"
}

# Window placement, from the rectangles the probe reports. The splash is
# centred, so the screen size follows from it.
case_window_placement() {
  local size screen_w=0 screen_h=0
  for size in 400x240 1000x700; do
    convert -size "$size" xc:'#1d4e89' BMP3:"$work/splash-$size.bmp"
    package "splash-$size" "$plain_src" --res-folder "$resources" --msi "$work/db.msi" \
      --bmp "$work/splash-$size.bmp"
    run "splash-$size"
    expect_eq "$exit_code" 0 "exit code with a $size splash"
    local splash preparing
    splash=$(printf '%s\n' "$output" | sed -n 's/^window TSetupSplash //p')
    preparing=$(printf '%s\n' "$output" | sed -n 's/^window TSetupInit //p')
    [ -n "$splash" ] && [ -n "$preparing" ] || { fail "windows missing: $output"; continue; }
    read -r sl st sw sh _ <<<"$splash"
    read -r pl pt pw ph caption <<<"$preparing"
    expect_eq "${sw}x${sh}" "$size" "splash sized to its picture"
    expect_eq "$caption" "Brennic Wizard" "preparing window's caption"
    screen_w=$((2 * sl + sw)) screen_h=$((2 * st + sh))
    local left=$((sl + sw / 2 + 50)) top=$((st + sh + 25))
    [ "$top" -gt $((screen_h - ph - 45)) ] && top=$((screen_h - ph - 45))
    [ "$left" -gt $((screen_w - pw - 25)) ] && left=$((screen_w - pw - 25))
    expect_eq "$pl $pt" "$left $top" "preparing window beside a $size splash"
  done
  # Without a picture the preparing window is centred.
  package nosplash "$plain_src" --res-folder "$resources" --msi "$work/db.msi"
  run nosplash
  read -r pl pt pw ph _ <<<"$(printf '%s\n' "$output" | sed -n 's/^window TSetupInit //p')"
  printf '%s\n' "$output" | grep -q '^window TSetupSplash' && fail "a splash without setup.bmp"
  [ -n "$pw" ] || { fail "no preparing window: $output"; return; }
  expect_eq "$pl $pt" "$(((screen_w - pw) / 2)) $(((screen_h - ph) / 2))" "centred preparing window"
}

all_cases=(normal_run no_script corrupt_script missing_resource corrupt_resource no_database
  patch_only readonly_database support_numbering dll_redirection command_line window_placement)
for c in "${all_cases[@]}"; do
  wanted "$c" || continue
  current=$c
  clear_support_folders
  before=$failures
  "case_$c"
  [ "$failures" -eq "$before" ] && echo "ok   $c"
done
clear_support_folders
finish "start-up e2e"
