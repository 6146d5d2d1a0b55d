#!/usr/bin/env bash
# A patch setup (setup.msp beside the engine) run against an installed
# product: the product is installed silently by a French-speaking user with
# the extra component chosen, a persisted variable and its own target folder;
# a patch setup of the same product (another revision code, the same title),
# started by a German-speaking user, finds the installed instance through its
# uninstall entry and starts from its data: the component choice, the target
# folder, ALLUSERS, the persisted variable and the saved language, where a
# setup that did not look would have the defaults and German. Apply Patch
# then applies the patch package to the product, which registers the patch,
# and leaves the cache and the uninstall entry as they were.
#
#   patch_setup_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#       --probe LAUNCH_PROBE --pack BRENNIC_PACK --fixture DFM
#       --maker PATCH_PACKAGE_MAKER --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/maintenance_lib.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/products.sh"

product="{A1B2C3D4-1E2F-4A3B-8C4D-5E6F7A8B9C0D}"
revision="{B2C3D4E5-2F30-4B4C-9D5E-6F708192A3B4}"
patch_revision="{C3D4E5F6-3041-4C5D-AE6F-708192A3B4C5}"
patch_code="{D4E5F607-4152-4D6E-BF70-8192A3B4C5D6}"
title="Norla Patch"
target='C:\norla-patch\'
installed="$drive_c/norla-patch"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$title"
out="$work/out.txt"

product_files
echo "extra" >"$work/files/extra.txt"
greeting_tables

# pack NAME REVISION SCRIPT [PACK-OPTIONS...]: $work/NAME/setup/setup.exe.
pack() {
  local name=$1 revision=$2 script=$3
  shift 3
  mkdir -p "$work/$name"
  cp -r "$work/files" "$work/$name/"
  {
    product_header "$product" "$revision" 2 German
    printf '%s\n' '[script]' "$script"
  } >"$work/$name/product.src"
  pack_product "$work/$name" --res-folder "$work/res" "$@"
}

# The product: REMOVE=TRUE removes it, EXTRA=TRUE selects the extra
# component; NOTE is kept with the instance.
pack product "$revision" "$(cat <<'SCRIPT'
Set Variable | REMOVE | FALSE
Set Variable | EXTRA | FALSE
Set Variable | OUT |
Set Variable | RESULT |
Set Variable | EXTRASEL | FALSE
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
Set Variable | NOTE$ZETH$ZETH$TRUE | kept
Define Component | Main | TRUE | Main files
Define Component | Extra | FALSE | Extra files
If | EXTRA | 0 | TRUE | FALSE
Set Component State | Extra | TRUE
End
@header=1A Install Files | OFFLINE | files\app.txt | $TARGETDIR$
Get Component State | Extra | EXTRASEL
If | EXTRASEL | 0 | TRUE | FALSE
@header=2B Install Files | OFFLINE | files\extra.txt | $TARGETDIR$
End
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Write to Text File | $OUT$ | $RESULT$ $LANGUAGE$ $EXTRASEL$ | FALSE
SCRIPT
)"

# The patch package: the product's code as its target, one transform that
# changes nothing (made by the Windows helper, with msi.dll).
msp="$work/patch.msp"
rm -f "$msp"
wine "$maker" "$(winpath "$msp")" "$product" "$patch_code"
[ -f "$msp" ] || { echo "the patch package could not be made"; exit 1; }

# squashed GUID: the form the installer's registry keys use.
squashed() {
  local a b c d e
  IFS=- read -r a b c d e <<<"$(echo "${1//[\{\}]/}" | tr 'a-z' 'A-Z')"
  printf '%s%s%s' "$(rev <<<"$a")" "$(rev <<<"$b")" "$(rev <<<"$c")"
  printf '%s' "$d$e" | sed 's/\(.\)\(.\)/\2\1/g'
}

# The patch setup reports what it started from, then applies the patch.
pack patch "$patch_revision" "$(cat <<'SCRIPT'
Set Variable | OUT |
Set Variable | RESULT |
Set Variable | EXTRASEL |
Define Component | Main | TRUE | Main files
Define Component | Extra | FALSE | Extra files
Get Component State | Extra | EXTRASEL
Localization Variable | GREETING | Hello
Write to Text File | $OUT$ | $MAINTENANCE$ $NEEDSUPGRADE$ $LANGUAGE$ $GREETING$ $TARGETDIR$ $ALLUSERS$ $EXTRASEL$ $NOTE$ | FALSE
Apply Patch | RESULT
Write to Text File | $OUT$ | $RESULT$ | FALSE
Write to Text File | $OUT$ | $LASTERROR$ | FALSE
SCRIPT
)" --msp "$msp"

current="clean-up of earlier runs"
key_exists "$uninstall_key" /reg:32 && from_entry UninstallString
rm -rf "$installed"

current=install
LC_ALL=fr_FR.UTF-8 start "$(winpath "$work/product/setup/setup.exe")" "TARGETDIR=$target" EXTRA=TRUE
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE French TRUE" "report"
entry_before=$(wine reg query "$uninstall_key" /reg:32)
cache=$(reg_value "$uninstall_key" ModifyPath)
[ -n "$cache" ] || fail "no uninstall entry"

current="patch setup"
LC_ALL=de_DE.UTF-8 start "$(winpath "$work/patch/setup/setup.exe")"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "FALSE TRUE French Bonjour $target TRUE TRUE kept" "what the patch setup started from"
expect_eq "$(tr -d '\r' <"$out" | sed -n 2p)" COMPLETE "Apply Patch"
expect_eq "$(tr -d '\r' <"$out" | sed -n 3p)" "" "LASTERROR after Apply Patch"
patches=$(wine reg query "HKLM\\Software\\Classes\\Installer\\Products\\$(squashed "$product")\\Patches" /v Patches)
[[ "$patches" == *"$(squashed "$patch_code")"* ]] ||
  fail "the patch is not registered with the product: '$patches'"
expect_eq "$(wine reg query "$uninstall_key" /reg:32)" "$entry_before" "uninstall entry after Apply Patch"
[ -e "$drive_c/ProgramData/$patch_revision" ] && fail "the patch setup left a cache of its own"

current=remove
from_entry UninstallString
expect_eq "$exit_code" 0 "exit code"
[ -e "$installed/app.txt" ] && fail "the product was not removed"
key_exists "$uninstall_key" /reg:32 && fail "the uninstall entry is left"

finish "patch setup e2e"
