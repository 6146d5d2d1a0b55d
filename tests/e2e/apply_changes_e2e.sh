#!/usr/bin/env bash
# A packaged script installs and removes its product through the interpreter,
# the installer subsystem and Wine's msi.dll (apply_changes_probe runs the
# script silently, a dialog current as a silent "Display Dialog" leaves it).
# The first run chooses TARGETDIR at run time, runs a line twice (the later
# value wins), skips a line (its rows stay off) and installs a service with a
# password; the second run removes everything. A run on a broken package
# reports ERROR with the installer's text in LASTERROR. The password reaches
# the installer on its command line only: neither the package, nor the
# installer's cached copy, nor the trace log, nor the hand-off file (copied
# while the run holds it) has it in clear. A run cancelled while it prepares
# the package never reaches the installer.
#
#   apply_changes_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                        --probe APPLY_CHANGES_PROBE --fixture MSI_PROBE
#                        --pack BRENNIC_PACK --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/e2e_arguments.sh"
source "$here/installer_fixture.sh"

product="{8B2E4D61-3A5F-4C7E-9D10-5E6F7A8B9C21}"
root="$drive_c/norla-apply"
target='C:\norla-apply\'
key='HKCU\Software\NorlaApply'
password='Pw 7Hq2 secret'

product_files
mkdir -p "$work/service"
cp "$fixture" "$work/service/norlasvc.exe"
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = Norla Apply Check
publisher = Oldavo
version = 1.0.0
build-mode = 1
revision-code = {9C3F5E72-4B60-4D8F-8E21-6F7A8B9C0D32}

[script]
Set Variable | SHOW | RESULT,LASTERROR,REBOOTCOMPUTER
Set Variable | MODE | install
Set Variable | CHOSEN | C:\\norla-default\\
Set Variable | SKIPPED | FALSE
If | MODE | 0 | remove | FALSE
GoTo Label | removal
End
Set Variable | TARGETDIR | \$CHOSEN\$
@header=1A Install Files | OFFLINE | files | \$TARGETDIR\$
Set Variable | ROUND | first
Label | again
@header=2B Write Registry | 1 | string | Software\\NorlaApply | Greeting | \$ROUND\$
If | ROUND | 0 | first | FALSE
Set Variable | ROUND | second
GoTo Label | again
End
If | SKIPPED | 0 | TRUE | FALSE
@header=3C Install Files | OFFLINE | extra.txt | \$TARGETDIR\$unused
End
@header=4D Install Service | OFFLINE | \$TARGETDIR\$svc | service\\norlasvc.exe | NorlaApplySvc | Norla Apply Service | Checks | own | demand |  |  | normal | FALSE | .\\norla | \$SVCPASSWORD\$ |
Apply Changes | progress | RESULT | TRUE | FALSE
GoTo Label | done
Label | removal
Apply Changes | progress | RESULT | FALSE | TRUE
Label | done
SOURCE

out="$work/out"
pack_setup "$work/product.src" "$out" --authored-msi data
mkdir -p "$out/support" "$work/temp"
setup=$(winpath "$out/setup.exe")
package=$(winpath "$out/support/setup.msi")
log=$(winpath "$work/trace.log")
seeds=("DATADIR=$(winpath "$out/data")\\" "SUPPORTDIR=$(winpath "$out/support")\\"
  "TEMPDIR=$(winpath "$work/temp")\\" ALLUSERS=FALSE)
# apply MODE [NAME=VALUE...]: a run on a fresh copy of the package, as the
# engine's start-up copies it into the support folder.
apply() {
  local mode=$1
  shift
  cp "$out/setup.msi" "$out/support/setup.msi"
  wine "$probe" "$setup" "$package" "$log" "${seeds[@]}" "MODE=$mode" "$@"
}

current=install
rm -rf "$root"
handoff="$work/handoff.txt"
result=$(apply install "CHOSEN=$target" MAINTENANCE=FALSE "HANDOFFCOPY=$(winpath "$handoff")" \
  "SVCPASSWORD=$password")
expect_eq "$(field "$result" RESULT)" COMPLETE "result ($result)"
expect_eq "$(field "$result" LASTERROR)" "" "LASTERROR"
expect_eq "$(cat "$root/app.txt" 2>/dev/null)" application "app.txt"
expect_eq "$(cat "$root/docs/manual.txt" 2>/dev/null)" manual "docs/manual.txt"
[ -e "$root/unused" ] && fail "the skipped line installed its files"
expect_eq "$(reg_value "$key" Greeting)" second "registry value of the line run twice"
expect_eq "$(wine "$fixture" state "$product")" "state 5" "product state"
[ -f "$root/svc/norlasvc.exe" ] || fail "service program missing"
service_key='HKLM\System\CurrentControlSet\Services\NorlaApplySvc'
expect_eq "$(reg_value "$service_key" ImagePath)" 'C:\norla-apply\svc\norlasvc.exe' "service"
grep -a -q "$password" "$work/trace.log" && fail "the password reached the log in clear"
grep -a -q "$password" "$out/support/setup.msi" && fail "the password was written into the package"
tr -d '\r' <"$handoff" 2>/dev/null | grep -Fqx "$target" || fail "hand-off file missing its folders"
grep -a -q "$password" "$handoff" && fail "the hand-off file holds the password"
[ -n "$(ls "$drive_c/windows/Installer"/*.msi 2>/dev/null)" ] || fail "no cached package"
grep -a -r -q "$password" "$drive_c/windows/Installer" && fail "the cached package holds the password"
grep -a -q 'P4D_7' "$work/trace.log" || fail "the log header misses the service line"

current=remove
result=$(apply remove MAINTENANCE=TRUE)
expect_eq "$(field "$result" RESULT)" COMPLETE "result ($result)"
left=$(cd "$root" 2>/dev/null && find . -type f | sort | tr '\n' ' ')
expect_eq "$left" "" "files left after removal"
expect_eq "$(reg_value "$key" Greeting)" "" "registry value after removal"
expect_eq "$(wine "$fixture" state "$product")" "state -1" "product state after removal"
expect_eq "$(reg_value "$service_key" ImagePath)" "" "service after removal"

current="cancel while preparing"
result=$(apply install "CHOSEN=$target" MAINTENANCE=FALSE "CANCELAT=Windows Installer")
expect_eq "$(field "$result" RESULT)" CANCEL "result ($result)"
[ -e "$root" ] && fail "the installer ran: $(ls "$root")"
expect_eq "$(wine "$fixture" state "$product")" "state -1" "product state"

# Wine's installer ignores a cancel its handler answers: the run goes on to
# the end. Its success stands, so the script is not told CANCEL about a
# product that is installed.
current="cancel the installer ignores"
result=$(apply install "CHOSEN=$target" MAINTENANCE=FALSE \
  "CANCELAT=manual.txt,  Directory: D1A_1,  Size")
expect_eq "$(field "$result" RESULT)" COMPLETE "result ($result)"
expect_eq "$(wine "$fixture" state "$product")" "state 5" "product state"
result=$(apply remove MAINTENANCE=TRUE)
expect_eq "$(field "$result" RESULT)" COMPLETE "removal ($result)"

current=failure
cp "$out/setup.msi" "$work/intact.msi"
head -c 4096 "$work/intact.msi" >"$out/setup.msi"
result=$(apply install "CHOSEN=$target" MAINTENANCE=FALSE)
cp "$work/intact.msi" "$out/setup.msi"
expect_eq "$(field "$result" RESULT)" ERROR "result ($result)"
[ -n "$(field "$result" LASTERROR)" ] || fail "LASTERROR empty"

finish "apply changes e2e"
