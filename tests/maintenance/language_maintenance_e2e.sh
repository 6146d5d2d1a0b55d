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
mkdir -p "$work/dialogs" "$work/files" "$work/res"

product="{8A01C24D-5E6F-4A71-9C23-D4E5F6071829}"
revision="{9B12D35E-6F70-4B82-AD34-E5F60718293A}"
title="Norla Lingua"
installed="$drive_c/norla-lingua"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
out="$work/out.txt"

cp "$fixture" "$work/dialogs/progress.dfm"
cp "$fixture.vekf" "$work/dialogs/progress.dfm.vekf"
echo "application" >"$work/files/app.txt"
printf '%s\n' "title = $title" 'languages = German | French' \
  '[variable GREETING]' 'original = Hello' 'German = Hallo' 'French = Bonjour' >"$work/lingua.trs"
"$pack" translations "$work/lingua.trs" "$work/res" >/dev/null ||
  { echo "brennic-pack translations failed"; exit 1; }
# The report: the outcome, MAINTENANCE, LANGUAGE and a translated text.
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = $title
publisher = Oldavo
version = 1.0.0
build-mode = 2
revision-code = $revision
language-prompt = TRUE
default-language = German

[script]
Set Variable | REMOVE | FALSE
Set Variable | OUT |
Set Variable | RESULT |
Localization Variable | GREETING | Hello
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
@header=1A Install Files | OFFLINE | files\\app.txt | \$TARGETDIR\$
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Write to Text File | \$OUT\$ | \$RESULT\$ \$MAINTENANCE\$ \$LANGUAGE\$ \$GREETING\$ | FALSE
SOURCE
(cd "$work" && "$pack" package product.src --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --dialogs "$work/dialogs" --authored-msi cabinet >/dev/null \
  2>"$work/pack.log") || { echo "brennic-pack: $(cat "$work/pack.log")"; exit 1; }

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
