#!/usr/bin/env bash
# Build mode 3 takes UNINSTALLLINK and ENGINECACHE from the installed
# product's uninstall entry: before the first installation there is none and
# both are empty; the line after Apply Changes registered the product sees
# the cached engine the entry names; the removal takes the entry away.
#
#   mode3_links_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#       --probe LAUNCH_PROBE --pack BRENNIC_PACK --fixture DFM --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/maintenance_lib.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/products.sh"

product="{0718293A-7485-4091-A2B3-C4D5E6F70819}"
revision="{18293A4B-8596-41A2-B3C4-D5E6F708192A}"
title="Norla Mode Three"
installed="$drive_c/norla-mode3"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
out="$work/out.txt"

product_files
{
  product_header "$product" "$revision" 3
  cat <<SOURCE
[script]
Set Variable | REMOVE | FALSE
Set Variable | OUT |
Set Variable | RESULT |
Set Variable | BEFORE | [\$UNINSTALLLINK\$] [\$ENGINECACHE\$]
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
@header=1A Install Files | OFFLINE | files\\app.txt | \$TARGETDIR\$
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Write to Text File | \$OUT\$ | \$RESULT\$ \$BEFORE\$ [\$UNINSTALLLINK\$] [\$ENGINECACHE\$] | FALSE
SOURCE
} >"$work/product.src"
pack_product "$work"

current="clean-up of earlier runs"
key_exists "$uninstall_key" /reg:32 && from_entry UninstallString
rm -rf "$installed"

current=install
start "$(winpath "$work/setup/setup.exe")" 'TARGETDIR=C:\norla-mode3\'
expect_eq "$exit_code" 0 "exit code"
cache="C:\\ProgramData\\$revision\\"
expect_eq "$report" "COMPLETE [] [] [${cache}setup.exe] [$cache]" "report"
expect_eq "$(reg_value "$uninstall_key" ModifyPath)" "\"${cache}setup.exe\"" "ModifyPath"

current=remove
from_entry UninstallString
expect_eq "$exit_code" 0 "exit code"
# The removal's first lines still see the entry; its last line sees none.
expect_eq "$report" "COMPLETE [${cache}setup.exe] [$cache] [] []" "report"
key_exists "$uninstall_key" /reg:32 && fail "the uninstall entry is left"
[ -e "$installed/app.txt" ] && fail "the product was not removed"

finish "build mode 3 links e2e"
