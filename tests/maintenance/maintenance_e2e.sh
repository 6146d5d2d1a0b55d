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
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_arguments.sh"
[ -x "$pack" ] || { echo "brennic-pack not found at $pack (build the native preset first)"; exit 1; }
# The engine lower-cases paths given on its command line.
work=$(echo "$work" | tr 'A-Z' 'a-z')
rm -rf "$work" && mkdir -p "$work/dialogs" "$work/files"

failures=0
current=""
fail() { echo "FAIL [$current]: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
winpath() { local p=${1//\//\\}; echo "Z:$p"; }
linuxpath() { local p=${1//\\//}; echo "$drive_c/${p#C:/}"; }
wine() { "$wine_run" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
# reg_value KEY NAME: the data of a string value in the engine's default
# (32-bit) view, or nothing.
reg_value() {
  if [ -z "$2" ]; then
    wine reg query "$1" /ve /reg:32 | sed -n "s/^ *(Default) *REG_[A-Z_]* *//p"
  else
    wine reg query "$1" /v "$2" /reg:32 | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
  fi
}

key_exists() { "$wine_run" "$prefix" reg query "$@" >/dev/null 2>&1; }

"$wine_run" "$prefix" --start-server >/dev/null 2>&1
drive_c="$prefix/drive_c"

cp "$fixture" "$work/dialogs/progress.dfm"
cp "$fixture.vekf" "$work/dialogs/progress.dfm.vekf"
echo "application" >"$work/files/app.txt"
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

# The script reports what it found in $OUT. A removal is asked for with
# REMOVE=TRUE (the uninstall entry's arguments); EXTRA=TRUE selects the
# extra component.
cat >"$work/product.src" <<SOURCE
[product]
product-code = $product
title = $title
publisher = Oldavo
version = 1.0.0
build-mode = 2
revision-code = $revision

[script]
Set Variable | REMOVE | FALSE
Set Variable | EXTRA | FALSE
Set Variable | OUT |
Set Variable | MAINSEL | FALSE
Set Variable | EXTRASEL | FALSE
Set Variable | RESULT |
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
Define Component | Main | TRUE | Main files
Define Component | Extra | FALSE | Extra files
If | EXTRA | 0 | TRUE | FALSE
Set Component State | Extra | TRUE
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
Write to Text File | \$OUT\$ | \$RESULT\$ \$MAINTENANCE\$ \$NEEDSUPGRADE\$ \$NEWINSTANCE\$ \$EXTRASEL\$ | FALSE
SOURCE
(cd "$work" && "$pack" package product.src --engine "$engine" --out "$work/setup" --vek "$vek" \
  --dialogs "$work/dialogs" --authored-msi cabinet >/dev/null 2>"$work/pack.log") ||
  { echo "brennic-pack: $(cat "$work/pack.log")"; exit 1; }

# start PROGRAM [ARGS...]: runs the engine silently, reporting into $out;
# sets $exit_code and $report.
start() {
  local program=$1
  shift
  rm -f "$out"
  local output
  output=$(wine "$probe" "$program" /s "OUT=$(winpath "$out")" "$@")
  exit_code=$(printf '%s\n' "$output" | sed -n 's/^exit //p')
  report=$(tr -d '\r' <"$out" 2>/dev/null | head -n 1)
}
# from_entry VALUE-NAME [ARGS...]: starts what the uninstall entry's value
# says, the way Programs and Features does: the quoted program with the
# arguments after it.
from_entry() {
  local name=$1
  shift
  local command program arguments
  command=$(reg_value "$uninstall_key" "$name")
  program=$(printf '%s' "$command" | sed -n 's/^"\([^"]*\)".*/\1/p')
  read -r -a arguments <<<"$(printf '%s' "$command" | sed 's/^"[^"]*" *//')"
  [ -n "$program" ] || { fail "no $name in the uninstall entry"; return 1; }
  start "$program" "${arguments[@]}" "$@"
}

current=install
start "$(winpath "$work/setup/setup.exe")" "TARGETDIR=$target"
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE FALSE FALSE FALSE FALSE" "report"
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
expect_eq "$report" "COMPLETE TRUE FALSE FALSE TRUE" "report"
expect_eq "$(cat "$installed/extra.txt" 2>/dev/null)" extra "extra.txt after the modify"
expect_eq "$(cat "$installed/app.txt" 2>/dev/null)" application "app.txt after the modify"

current=repair
rm -f "$installed/app.txt"
from_entry ModifyPath
expect_eq "$exit_code" 0 "exit code"
# The cached selection keeps the extra component.
expect_eq "$report" "COMPLETE TRUE FALSE FALSE TRUE" "report"
expect_eq "$(cat "$installed/app.txt" 2>/dev/null)" application "app.txt after the repair"

current=remove
from_entry UninstallString
expect_eq "$exit_code" 0 "exit code"
expect_eq "$report" "COMPLETE TRUE FALSE FALSE FALSE" "report"
# The engine ran from the cache: what it could not delete goes at the next
# restart.
"$wine_run" "$prefix" wineboot -r >/dev/null 2>&1
left=$(cd "$installed" 2>/dev/null && find . -type f | sort | tr '\n' ' ')
expect_eq "$left" "" "files left"
expect_eq "$(ls "$drive_c/ProgramData" | grep -e "$revision" -e '^~' | tr '\n' ' ')" "" "cache folders left"
for key in "$uninstall_key" "$instance_key"; do
  key_exists "$key" /reg:32 && fail "$key is left"
done
key_exists "$appkey" && fail "$appkey is left"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "maintenance e2e: all checks passed"
