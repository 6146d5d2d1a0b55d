#!/usr/bin/env bash
# The product's installer database as brennic-pack authors it, run by Wine's
# real msi.dll the way the engine's installer run does (msi_probe): the
# Property table gets the activation and value properties (every line first
# switched off, then the active lines on), the word count 8, then
# MsiInstallProductA with the engine's command line. Checked for both file
# layouts: files, shortcut, registry value, INI entry, environment variable
# and folder land where the properties said, an inactive line leaves its rows
# off, and a removal (with every line switched off, as a maintenance run
# leaves them) takes everything away again.
#
#   installer_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                    --probe MSI_PROBE --pack BRENNIC_PACK --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/e2e_arguments.sh"
source "$here/installer_fixture.sh"

probe() { wine "$probe" "$@"; }
product_files
cat >"$work/product.src" <<'SOURCE'
[product]
product-code = {3C1D0A52-6F0E-4B8B-9E43-2A7D5B1C9E01}
title = Norla Installer Check
publisher = Oldavo
version = 1.0.0
build-mode = 1
revision-code = {7E2F1B63-0A4C-4D5E-8F61-3B8C6D2E0A12}

[script]
Set Variable | GREETING | hello
@header=1A Install Files | OFFLINE | files;extra.txt | $TARGETDIR$
@header=2B Create Shortcut | $TARGETDIR$app.txt | My Program | $MENU$ | Starts Norla | --go | $TARGETDIR$
@header=3C Write Registry | 1 | string | Software\Norla | Greeting | $GREETING$
@header=4D Create Folder | $TARGETDIR$logs
@header=5E Edit INI File | $TARGETDIR$ | norla.ini | add | Main | Key | Value
@header=6F Set Environment | NORLA_HOME | $TARGETDIR$ | set | FALSE
@header=7A Install Files | OFFLINE | extra.txt | $TARGETDIR$unused
SOURCE

all_off=(A1A=FALSE A2B=FALSE A3C=FALSE A4D=FALSE A5E=FALSE A6F=FALSE A7A=FALSE)

check_layout() {
  local layout=$1
  current=$layout
  local out="$work/$layout" root="$drive_c/norla-$layout" target="C:\\norla-$layout\\"
  local key="HKCU\\Software\\Norla\\$layout"
  "$pack" package "$work/product.src" --engine "$engine" --out "$out" \
    --authored-msi "$layout" >/dev/null 2>"$work/$layout-pack.log" ||
    { fail "brennic-pack: $(cat "$work/$layout-pack.log")"; return; }
  # The engine works on a copy of the package in its support folder; the
  # source folder is the data folder beside the engine.
  mkdir -p "$out/support"
  cp "$out/setup.msi" "$out/support/setup.msi"
  local package source
  package=$(winpath "$out/support/setup.msi")
  source="$(winpath "$out/data")\\"

  probe remove "$package" "$source" >/dev/null  # a product left by an earlier run
  rm -rf "$root"
  probe edit "$package" "${all_off[@]}" \
    A1A=TRUE "P1A_1=$target" \
    A2B=TRUE "P2B_1=${target}menu" "P2B_2=${target}app.txt" "P2B_3=--go" "P2B_4=$target" \
    A3C=TRUE "P3C_1=Software\\Norla\\$layout" P3C_2=Greeting "P3C_3=it's hello" \
    A4D=TRUE "P4D_1=${target}logs" \
    A5E=TRUE "P5E_1=$target" P5E_2=Main P5E_3=Key "P5E_4=Value" \
    A6F=TRUE "P6F_1=$target" \
    "P7A_1=${target}unused" >/dev/null || fail "property edit"
  local result
  result=$(probe install "$package" "$source" "$target")
  expect_eq "$(printf '%s\n' "$result" | sed -n 's/^result //p')" 0 "install result ($result)"

  expect_eq "$(cat "$root/app.txt" 2>/dev/null)" application "app.txt"
  expect_eq "$(cat "$root/docs/manual.txt" 2>/dev/null)" manual "docs/manual.txt"
  expect_eq "$(cat "$root/extra.txt" 2>/dev/null)" extra "extra.txt"
  [ -f "$root/menu/My Program.lnk" ] || fail "shortcut missing: $(ls "$root/menu" 2>&1)"
  [ -d "$root/logs" ] || fail "created folder missing"
  [ -e "$root/unused" ] && fail "the inactive line installed its files"
  expect_eq "$(reg_value "$key" Greeting)" "it\$QUOTE\$s hello" "registry value"
  tr -d '\r' <"$root/norla.ini" 2>/dev/null | grep -qx 'Key=Value' || fail "INI entry missing"
  expect_eq "$(reg_value 'HKCU\Environment' NORLA_HOME)" "$target" "environment variable"

  # A maintenance run's package: a fresh copy, every line switched off.
  cp "$out/setup.msi" "$out/support/setup.msi"
  probe edit "$package" "${all_off[@]}" >/dev/null || fail "property edit for removal"
  result=$(probe remove "$package" "$source")
  expect_eq "$(printf '%s\n' "$result" | sed -n 's/^result //p')" 0 "remove result ($result)"
  local left
  left=$(cd "$root" 2>/dev/null && find . -type f ! -name norla.ini | sort | tr '\n' ' ')
  expect_eq "$left" "" "files left after removal"
  [ -d "$root/logs" ] && fail "created folder left after removal"
  grep -q 'Key=' "$root/norla.ini" 2>/dev/null && fail "INI entry left after removal"
  expect_eq "$(reg_value "$key" Greeting)" "" "registry value after removal"
  expect_eq "$(reg_value 'HKCU\Environment' NORLA_HOME)" "" "environment after removal"
}

check_layout cabinet
check_layout data

finish "installer e2e"
