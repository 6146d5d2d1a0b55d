#!/usr/bin/env bash
# The real engine installs, changes and removes a product that brennic-pack
# built (data layout), through Wine's msi.dll. Each run is setup.exe started
# silently (/s) by launch_probe with NAME=VALUE overrides; the script writes
# what it saw (result variable, LASTERROR, REBOOTCOMPUTER) into a text file.
# A non-modal "Display Dialog" gives Apply Changes its progress dialog.
#
# Covered: a first install whose TARGETDIR the command line chose, with files,
# a shortcut and a registry value where the script's variables said; a line
# run twice (the later value wins); a component left unselected (its line's
# rows stay off); a removal that takes everything away; a custom action that
# fails (ERROR, the installer's text in LASTERROR, nothing installed); a
# package that asks for a reboot (REBOOT, REBOOTCOMPUTER); a maintenance
# install whose media are gone (CANCEL, nothing installed); Apply Patch
# without a patch package (ERROR). The cases this cannot show are printed as
# SKIP lines with their reason.
#
#   engine_install_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                         --probe LAUNCH_PROBE --fixture MSI_PROBE
#                         --pack BRENNIC_PACK --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/e2e_arguments.sh"
source "$here/installer_fixture.sh"

product="{5D4C3B2A-1908-4F7E-A6D5-C4B3A2918070}"
root="$drive_c/norla-engine"
target='C:\norla-engine\'
key='HKCU\Software\NorlaEngine'

product_files
progress_dialog
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = Norla Engine Check
publisher = Oldavo
version = 1.0.0
build-mode = 1
revision-code = {6E5D4C3B-2A19-4081-B7E6-D5C4B3A29181}

[script]
Set Variable | MODE | install
Set Variable | CHOSEN | C:\\norla-default\\
Define Component | Extras | FALSE | Extra files
Display Dialog | progress | SHOWN | FALSE |  |  | FALSE
If | MODE | 0 | remove | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | report
End
If | MODE | 0 | patch | FALSE
Apply Patch | RESULT
GoTo Label | report
End
Set Variable | TARGETDIR | \$CHOSEN\$
@header=1A Install Files | OFFLINE | files | \$TARGETDIR\$
@header=2B Create Shortcut | \$TARGETDIR\$app.txt | My Program | \$TARGETDIR\$menu | Starts Norla | --go | \$TARGETDIR\$
Set Variable | ROUND | first
Label | again
@header=3C Write Registry | 1 | string | Software\\NorlaEngine | Greeting | \$ROUND\$
If | ROUND | 0 | first | FALSE
Set Variable | ROUND | second
GoTo Label | again
End
Get Component State | Extras | EXTRAS_ON
If | EXTRAS_ON | 0 | TRUE | FALSE
@header=4D Install Files | OFFLINE | extra.txt | \$TARGETDIR\$extras
End
Apply Changes | progress | RESULT | TRUE | FALSE
Label | report
Write to Text File | \$OUT\$ | RESULT=\$RESULT\$ | FALSE
Write to Text File | \$OUT\$ | LASTERROR=\$LASTERROR\$ | FALSE
Write to Text File | \$OUT\$ | REBOOTCOMPUTER=\$REBOOTCOMPUTER\$ | FALSE
SOURCE

out="$work/setup"
pack_setup "$work/product.src" "$out" --vek "$vek" --dialogs "$work/dialogs" --authored-msi data

# variant NAME SQL...: a copy of the setup whose package got the statements.
variant() {
  local name=$1
  shift
  rm -rf "${out:?}-$name" && cp -r "$out" "$out-$name"
  local statement
  for statement in "$@"; do
    msibuild "$out-$name/setup.msi" -q "$statement" 2>>"$work/msibuild.log" ||
      fail "msibuild ($name): $statement"
  done
}

# setup DIR NAME=VALUE...: one silent run of DIR/setup.exe (DIR in $work);
# sets $report (the lines the script wrote) and $exit_code.
setup() {
  local dir=$1
  shift
  local report_file="$work/report.txt"
  rm -f "$report_file"
  run "${dir#"$work/"}" /s "OUT=$(winpath "$report_file")" "$@"
  report=$(tr -d '\r' <"$report_file" 2>/dev/null)
}

product_state() { wine "$fixture" state "$product"; }

# A product left by an earlier, failed run of this test.
if [ "$(product_state)" = "state 5" ]; then setup "$out" MODE=remove; fi
rm -rf "$root"

current="first install"
setup "$out" "CHOSEN=$target"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" COMPLETE "result ($report)"
expect_eq "$(field "$report" LASTERROR)" "" "LASTERROR"
expect_eq "$(field "$report" REBOOTCOMPUTER)" FALSE "REBOOTCOMPUTER"
expect_eq "$(cat "$root/app.txt" 2>/dev/null)" application "app.txt"
expect_eq "$(cat "$root/docs/manual.txt" 2>/dev/null)" manual "docs/manual.txt"
[ -f "$root/menu/My Program.lnk" ] || fail "shortcut missing: $(ls "$root/menu" 2>&1)"
expect_eq "$(reg_value "$key" Greeting)" second "registry value of the line run twice"
[ -e "$root/extras" ] && fail "the unselected component's line installed its files"
[ -e "$drive_c/norla-default" ] && fail "the script's default folder was used"
expect_eq "$(product_state)" "state 5" "product state"

current=remove
setup "$out" MODE=remove
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" COMPLETE "result ($report)"
left=$(cd "$root" 2>/dev/null && find . -type f | sort | tr '\n' ' ')
expect_eq "$left" "" "files left after removal"
expect_eq "$(reg_value "$key" Greeting)" "" "registry value after removal"
expect_eq "$(product_state)" "state -1" "product state after removal"

# A type 19 custom action ends the installation with its text as an error
# message; it runs before any file is placed.
current="failing custom action"
variant failing \
  "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Target\`) VALUES ('NorlaRefuses', 19, 'Norla refuses this computer')" \
  "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('NorlaRefuses', 'NOT Installed', 1450)"
setup "$out-failing" "CHOSEN=$target"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" ERROR "result ($report)"
[ -n "$(field "$report" LASTERROR)" ] || fail "LASTERROR empty"
expect_eq "$(product_state)" "state -1" "product state"
[ -e "$root/app.txt" ] && fail "the failed installation left app.txt"

current=reboot
variant reboot \
  "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('ScheduleReboot', 6590)"
setup "$out-reboot" "CHOSEN=$target"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" REBOOT "result ($report)"
expect_eq "$(field "$report" REBOOTCOMPUTER)" TRUE "REBOOTCOMPUTER"
expect_eq "$(cat "$root/app.txt" 2>/dev/null)" application "app.txt"
setup "$out-reboot" MODE=remove
expect_eq "$(product_state)" "state -1" "product state after removal"

# A maintenance run whose media are gone: silent, so no folder prompt; the
# run ends as cancelled before the installer starts.
current="cancelled: sources not found"
rm -rf "${out:?}-nomedia" && cp -r "$out" "$out-nomedia"
rm -f "$out-nomedia/data/$product"
setup "$out-nomedia" "CHOSEN=$target" MAINTENANCE=TRUE
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" CANCEL "result ($report)"
expect_eq "$(field "$report" LASTERROR)" \
  "Original setup sources required to complete operation, sources not found" "LASTERROR"
[ -e "$root" ] && fail "the cancelled run left $(ls "$root")"
expect_eq "$(product_state)" "state -1" "product state"
echo "SKIP [cancel during the installer run]: Wine's msi.dll ignores the cancel its" \
  "message handler answers; apply_changes_e2e covers a cancel while the run prepares"

# The run finds no setup.msp beside the package; e2e_patch_setup applies a
# real one.
current="patch package missing"
setup "$out" MODE=patch
expect_eq "$exit_code" 0 "exit code"
expect_eq "$(field "$report" RESULT)" ERROR "result ($report)"
[ -n "$(field "$report" LASTERROR)" ] || fail "LASTERROR empty"
echo "SKIP [patch]: a patch is applied in e2e_patch_setup (label maintenance)"

echo "SKIP [1618 retry]: Wine's msi.dll never returns 1618 (it does not look at the" \
  "_MSIExecute mutex); installer_run_win32_test covers the retry with a replaced installer call"

finish "engine install e2e"
