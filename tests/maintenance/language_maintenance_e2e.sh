#!/usr/bin/env bash
# A maintenance run speaks the language chosen at installation: a package
# offering German and French (German its default) with the language prompt
# on is installed silently by a French-speaking user, whose language the
# chooser preselects; the cached engine, started from the uninstall entry's
# ModifyPath and UninstallString by a user of another language, asks nothing
# and runs in French, where a run that did not remember it would speak German.
#
#   language_maintenance_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE
#       --vek DLL --probe LAUNCH_PROBE --pack BRENNIC_PACK --fixture DFM --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/maintenance_lib.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/products.sh"

product="{8A01C24D-5E6F-4A71-9C23-D4E5F6071829}"
revision="{9B12D35E-6F70-4B82-AD34-E5F60718293A}"
title="Norla Lingua"
installed="$drive_c/norla-lingua"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
out="$work/out.txt"

product_files
# The report: the outcome, MAINTENANCE, LANGUAGE and a translated text.
greeting_product "$product" "$revision" 'Set Variable | OUT |'

current="clean-up of earlier runs"
key_exists "$uninstall_key" /reg:32 && from_entry UninstallString
rm -rf "$installed"

current=install
LC_ALL=fr_FR.UTF-8 start "$(winpath "$work/setup/setup.exe")" 'TARGETDIR=C:\norla-lingua\'
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE FALSE French Bonjour" "report"
[ -n "$(reg_value "$uninstall_key" ModifyPath)" ] || fail "no uninstall entry"

current=modify
LC_ALL=de_DE.UTF-8 from_entry ModifyPath
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE TRUE French Bonjour" "report"

current=remove
from_entry UninstallString
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE TRUE French Bonjour" "report"
[ -e "$installed/app.txt" ] && fail "the product was not removed"
key_exists "$uninstall_key" /reg:32 && fail "the uninstall entry is left"

finish "language maintenance e2e"
