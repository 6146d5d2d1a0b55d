#!/usr/bin/env bash
# Packs the demo setup (tools/demo) with brennic-pack, with its wizard pages
# (tools/demo/dialogs) and their German and French texts, and runs it silently
# under Wine, then shows what happened: the package, the exit code, the trace
# log and the report the demo script wrote.
#   BRENNIC_NATIVE_BUILD / BRENNIC_WIN64_BUILD choose the build trees
#   (default build/native and build/win64).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
native=$(realpath "${BRENNIC_NATIVE_BUILD:-build/native}")
win64=$(realpath "${BRENNIC_WIN64_BUILD:-build/win64}")
pack=$native/tools/pack/brennic-pack
engine=$win64/engine/brennic.exe
vek=$win64/archive/vek.lib
probe=$win64/tests/e2e/launch_probe.exe
prefix=$win64/wineprefix
wine_run=$root/tools/dev/wine-run.sh
for needed in "$pack" "$engine" "$vek" "$probe"; do
  [ -f "$needed" ] || { echo "missing $needed: build the native and win64 presets first" >&2; exit 1; }
done

# The engine lower-cases the log path it is given; Linux paths are not
# case-blind, so the demo works in a lower-case folder.
out=$(echo "$win64/demo" | tr 'A-Z' 'a-z')
rm -rf "$out" && mkdir -p "$out"
winpath() { local p=${1//\//\\}; echo "Z:$p"; }

echo "== packing the demo setup"
convert -size 400x240 gradient:'#1d4e89-#7fb3d5' -gravity center -pointsize 28 -fill white \
  -annotate 0 'Norla Demo' BMP3:"$out/splash.bmp" 2>/dev/null || true
splash=(); [ -f "$out/splash.bmp" ] && splash=(--bmp "$out/splash.bmp")
# The texts are written in UTF-8; the tables hold the setup's code page.
cp -r tools/demo/resources "$out/resources"
iconv -f UTF-8 -t CP1252 tools/demo/demo.trs >"$out/demo.trs"
"$pack" translations "$out/demo.trs" "$out/resources"
(cd tools/demo && "$pack" package demo.src --engine "$engine" --out "$out/package" \
  --res-folder "$out/resources" --wxs demo.wxs --vek "$vek" --dialogs dialogs "${splash[@]}")
ls -l "$out/package"

echo "== running setup.exe /s under Wine"
"$wine_run" "$prefix" --start-server >/dev/null 2>&1
trap '"$wine_run" "$prefix" --stop-server >/dev/null 2>&1' EXIT
log=$out/setup.log
report=$out/report.txt
result=$("$wine_run" "$prefix" "$probe" "$(winpath "$out/package/setup.exe")" /s \
  "/l=$(winpath "$log")" "REPORT=$(winpath "$report")" 2>/dev/null | tr -d '\r')
echo "exit code: $(printf '%s\n' "$result" | sed -n 's/^exit //p') (the script ends with 6 x 7)"

echo "== trace log ($log, UTF-16LE)"
iconv -f UTF-16LE -t UTF-8 "$log" | tr -d '\r'

echo "== report written by the demo script"
if [ -f "$report" ]; then tr -d '\r' <"$report"; else echo "(no report)"; fi

temp=$(ls -d "$prefix"/drive_c/users/*/Temp | grep -v Public | head -n 1)
left=$(cd "$temp" && ls -d vek* 2>/dev/null || true)
echo "== support folders left in the temporary folder: ${left:-none}"
