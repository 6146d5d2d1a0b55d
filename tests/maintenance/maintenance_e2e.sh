#!/usr/bin/env bash
# A product's life through the real engine (setup.exe packed by brennic-pack)
# and Wine's msi.dll, every run silent: the setup installs and caches itself;
# the uninstall entry's ModifyPath, started as Programs and Features starts
# it, runs the cached engine for a modify that adds a component and for a
# repair that restores a deleted file; its UninstallString removes the
# product, after which no file, registry key, cache folder or uninstall entry
# is left.
#
#   maintenance_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#       --probe LAUNCH_PROBE --pack BRENNIC_PACK --fixture DFM --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/maintenance_lib.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/products.sh"

product_files
echo "extra" >"$work/files/extra.txt"

product="{5D7E9F1A-2B3C-4D5E-8F90-A1B2C3D4E5F6}"
revision="{6E8FA02B-3C4D-4E5F-9A01-B2C3D4E5F607}"
title="Norla Maintenance"
target='C:\norla-maint\'
installed="$drive_c/norla-maint"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
instance_key="HKLM\\Software\\Oldavo\\Brennic\\Ident.Cache\\$product"
appkey='HKCU\Software\NorlaMaintenance'
out="$work/out.txt"

# package NAME REVISION APP-TEXT [LOADOLDDATA]: $work/NAME/setup.exe, the
# product under the revision (package) code REVISION, its app.txt holding
# APP-TEXT, its compiler variable LOADOLDDATA as given (else FALSE).
# The script reports what it found in $OUT. A removal is asked for with
# REMOVE=TRUE (the uninstall entry's arguments); EXTRA=TRUE selects the
# extra component; SIDEBYSIDE=TRUE makes a run that finds the product
# installed create a new instance under the title "$title 2"; SAVE and LOAD
# name a feature-selections file to write after, or read before, the
# component choice. The report ends with what Is MSI Setup Installed says of
# the product code in force.
package() {
  local name=$1 revision=$2
  mkdir -p "$work/$name/files"
  echo "$3" >"$work/$name/files/app.txt"
  cp "$work/files/extra.txt" "$work/$name/files/"
  {
    product_header "$product" "$revision" 2
    cat <<SOURCE
[compiler-variables]
LOADOLDDATA | ${4:-FALSE}

[script]
Set Variable | REMOVE | FALSE
Set Variable | EXTRA | FALSE
Set Variable | SIDEBYSIDE | FALSE
Set Variable | SAVE |
Set Variable | LOAD |
Set Variable | OUT |
Set Variable | MAINSEL | FALSE
Set Variable | EXTRASEL | FALSE
Set Variable | RESULT |
Set Variable | INSTALLED |
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
If | SIDEBYSIDE | 0 | TRUE | FALSE
Transform Instance
Set Variable | TITLE | $title 2
End
Define Component | Main | TRUE | Main files
Define Component | Extra | FALSE | Extra files
If | EXTRA | 0 | TRUE | FALSE
Set Component State | Extra | TRUE
End
If | LOAD | 0 |  | TRUE
Load Feature Selections | \$LOAD\$
End
If | SAVE | 0 |  | TRUE
Save Feature Selections | \$SAVE\$
End
Get Component State | Main | MAINSEL
If | MAINSEL | 0 | TRUE | FALSE
@header=1A Install Files | OFFLINE | files\\app.txt | \$TARGETDIR\$
End
Get Component State | Extra | EXTRASEL
If | EXTRASEL | 0 | TRUE | FALSE
@header=2B Install Files | OFFLINE | files\\extra.txt | \$TARGETDIR\$
End
@header=3C Write Registry | 1 | string | Software\\NorlaMaintenance | Greeting | hello
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Is MSI Setup Installed | \$PRODUCTCODE\$ | INSTALLED
Write to Text File | \$OUT\$ | \$RESULT\$ \$MAINTENANCE\$ \$NEEDSUPGRADE\$ \$NEWINSTANCE\$ \$EXTRASEL\$ \$INSTALLED\$ | FALSE
SOURCE
  } >"$work/$name/product.src"
  pack_product "$work/$name"
}
package first "$revision" application

# A run that failed half-way may have left instances in the prefix: they go
# the way they came.
current="clean-up of earlier runs"
for entry in "$uninstall_key 2" "$uninstall_key"; do
  key_exists "$entry" /reg:32 && uninstall_key="$entry" from_entry UninstallString
done
rm -rf "$installed" "$drive_c/norla-second"

current=install
start "$(winpath "$work/first/setup/setup.exe")" "TARGETDIR=$target"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE FALSE FALSE FALSE FALSE TRUE" "report"
expect_eq "$(cat "$installed/app.txt" 2>/dev/null)" application "app.txt"
[ -e "$installed/extra.txt" ] && fail "the extra component was installed"
cache=$(reg_value "$instance_key" "")
expect_eq "$cache" "C:\\ProgramData\\$revision\\" "instance key"
cache_dir=$(linuxpath "$cache")
for file in setup.exe setup.msi vek.lib setup.dat setup.par instance.dat; do
  [ -f "$cache_dir/$file" ] || fail "the cache misses $file: $(ls "$cache_dir" 2>&1)"
done
expect_eq "$(reg_value "$uninstall_key" ModifyPath)" "\"${cache}setup.exe\"" "ModifyPath"
expect_eq "$(reg_value "$uninstall_key" UninstallString)" \
  "\"${cache}setup.exe\" REMOVE=TRUE MODIFY=FALSE" "UninstallString"
expect_eq "$(reg_value "$uninstall_key" DisplayName)" "$title" "DisplayName"
expect_eq "$(reg_value "$uninstall_key" InstallLocation)" "$target" "InstallLocation"

current=modify
from_entry ModifyPath EXTRA=TRUE
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE TRUE FALSE FALSE TRUE TRUE" "report"
expect_eq "$(cat "$installed/extra.txt" 2>/dev/null)" extra "extra.txt after the modify"
expect_eq "$(cat "$installed/app.txt" 2>/dev/null)" application "app.txt after the modify"

current=repair
rm -f "$installed/app.txt"
from_entry ModifyPath
expect_eq "$exit_code" 0 "exit code"
# The cached selection keeps the extra component.
expect_eq "$report" "COMPLETE TRUE FALSE FALSE TRUE TRUE" "report"
expect_eq "$(cat "$installed/app.txt" 2>/dev/null)" application "app.txt after the repair"

# nothing_left [REASON]: no installed file, cache folder, uninstall entry,
# instance key or product registry value is left; with REASON the files of
# the first instance's folder are not checked, and REASON is printed.
nothing_left() {
  # The engine ran from the cache: what it could not delete goes at the next
  # restart.
  "$wine_run" "$prefix" wineboot -r >/dev/null 2>&1
  local left folders=(norla-maint norla-second)
  if [ $# -gt 0 ]; then
    echo "SKIP [$current]: files in $installed not checked: $1"
    folders=(norla-second)
  fi
  left=$(cd "$drive_c" && find "${folders[@]}" -type f 2>/dev/null | sort | tr '\n' ' ')
  expect_eq "$left" "" "files left"
  expect_eq "$(ls "$drive_c/ProgramData" | grep -e '^{' -e '^~' | tr '\n' ' ')" "" "cache folders left"
  local key
  for key in "$uninstall_key" "$uninstall_key 2" "$instance_key"; do
    key_exists "$key" /reg:32 && fail "$key is left"
  done
  [ -z "$(wine reg query 'HKLM\Software\Oldavo\Brennic\Ident.Cache' /s /reg:32)" ] ||
    fail "instance keys are left: $(wine reg query 'HKLM\Software\Oldavo\Brennic\Ident.Cache' /s /reg:32)"
  key_exists "$appkey" && fail "$appkey is left"
}

current=remove
from_entry UninstallString
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE FALSE" "report"
nothing_left

# Feature selections saved by one run and loaded by the next: the saved
# choice of the extra component comes back.
current="feature selections"
selections="$work/selections.dat"
start "$(winpath "$work/first/setup/setup.exe")" "TARGETDIR=$target" EXTRA=TRUE \
  "SAVE=$(winpath "$selections")"
expect_eq "$report" "COMPLETE FALSE FALSE FALSE TRUE TRUE" "report of the saving run"
grep -q '^Extra' "$selections" || fail "the selections file lacks the extra component"
from_entry UninstallString
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE FALSE" "removal"
rm -rf "$installed"
start "$(winpath "$work/first/setup/setup.exe")" "TARGETDIR=$target" \
  "LOAD=$(winpath "$selections")"
expect_eq "$report" "COMPLETE FALSE FALSE FALSE TRUE TRUE" "report of the loading run"
expect_eq "$(cat "$installed/extra.txt" 2>/dev/null)" extra "extra.txt from the loaded choice"

# A package with another package code finds the product installed in an
# older revision and upgrades it; the cache and the entry follow the new
# revision.
current=upgrade
revision2="{7F90B13C-4D5E-4F60-8B12-C3D4E5F60718}"
package second "$revision2" "application 2"
start "$(winpath "$work/second/setup/setup.exe")"
expect_eq "$exit_code" 0 "exit code"
# A first installation of the new revision: the choices start afresh.
expect_eq "$report" "COMPLETE FALSE TRUE TRUE FALSE TRUE" "report"
expect_eq "$(reg_value "$instance_key" "")" "C:\\ProgramData\\$revision2\\" "instance key"
expect_eq "$(reg_value "$uninstall_key" ModifyPath)" "\"C:\\ProgramData\\$revision2\\setup.exe\"" \
  "ModifyPath"
[ -e "$drive_c/ProgramData/$revision" ] && fail "the old revision's cache is left"
from_entry ModifyPath
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE TRUE" "maintenance of the upgraded product"

# The same package again with a new instance allowed: a second instance
# beside the first, each with its own cache, entry and folder.
current="side by side"
start "$(winpath "$work/second/setup/setup.exe")" SIDEBYSIDE=TRUE 'TARGETDIR=C:\norla-second\'
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE FALSE FALSE FALSE FALSE TRUE" "report"
expect_eq "$(cat "$drive_c/norla-second/app.txt" 2>/dev/null)" "application 2" "second instance"
[ -f "$installed/app.txt" ] || fail "the first instance lost its app.txt"
second_engine=$(reg_value "$uninstall_key 2" ModifyPath)
first_engine=$(reg_value "$uninstall_key" ModifyPath)
[ -n "$second_engine" ] && [ "$second_engine" != "$first_engine" ] ||
  fail "the instances share their engine: '$first_engine' / '$second_engine'"
uninstall_key="$uninstall_key 2" from_entry UninstallString
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE FALSE" "removal of the second instance"
[ -f "$installed/app.txt" ] || fail "the first instance lost its app.txt with the second"
from_entry UninstallString
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE FALSE" "removal of the first instance"
nothing_left "Wine's msi.dll, after a small update (REINSTALL=ALL REINSTALLMODE=vomus with \
the new package), removes with REMOVE=ALL, reports success and leaves the files the first \
package installed"

# An upgrade by a package whose LOADOLDDATA is TRUE starts from the choices
# saved with the instance it replaces: the extra component stays selected.
current="upgrade with the old data"
start "$(winpath "$work/second/setup/setup.exe")" "TARGETDIR=$target" EXTRA=TRUE
expect_eq "$report" "COMPLETE FALSE FALSE FALSE TRUE TRUE" "report of the first installation"
package third "{80A1C24D-5E6F-4071-9C23-D4E5F6071830}" "application 3" TRUE
start "$(winpath "$work/third/setup/setup.exe")"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE FALSE TRUE TRUE TRUE TRUE" "report of the upgrade"
from_entry UninstallString
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE FALSE" "removal"
key_exists "$uninstall_key" /reg:32 && fail "the uninstall entry is left"
rm -rf "$installed"

finish "maintenance e2e"
