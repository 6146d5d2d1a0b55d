#!/usr/bin/env bash
# Packs the demo setup into OUT/package: the translation tables from
# demo.trs, the script with its install lines (the installer package is
# authored from them), the wizard pages and a splash picture.
#   pack.sh OUT BRENNIC_PACK ENGINE VEK
set -eu
out=$1 pack=$2 engine=$3 vek=$4
demo=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
convert -size 400x240 gradient:'#1d4e89-#7fb3d5' -gravity center -pointsize 28 -fill white \
  -annotate 0 'Norla Demo' BMP3:"$out/splash.bmp" 2>/dev/null || true
splash=()
[ -f "$out/splash.bmp" ] && splash=(--bmp "$out/splash.bmp")
# The texts are written in UTF-8; the tables hold the setup's code page.
rm -rf "$out/resources" && cp -r "$demo/resources" "$out/resources"
iconv -f UTF-8 -t CP1252 "$demo/demo.trs" >"$out/demo.trs"
"$pack" translations "$out/demo.trs" "$out/resources"
(cd "$demo" && "$pack" package demo.src --engine "$engine" --out "$out/package" \
  --res-folder "$out/resources" --vek "$vek" --dialogs dialogs --authored-msi cabinet "${splash[@]}")
