#!/usr/bin/env bash
# Packs the demo setup into OUT/package: the translation tables from
# demo.trs, the script with its install lines (the installer package is
# authored from them), the wizard pages and a splash picture. The product's
# atlas (product/atlas, ATLAS_SHEETS sheets of ATLAS_SHEET_BYTES, as the
# script's component sizes count them) is made here: the installer registers
# each sheet as a component of its own, which keeps it busy (about 3 s under
# Wine) long enough for the progress page's once-a-second timer to show the
# bar on its way.
#   pack.sh OUT BRENNIC_PACK ENGINE VEK [--no-language-prompt]
# --no-language-prompt: the setup starts in English without asking (for the
# benchmark, whose first page is then the welcome page).
set -eu
out=$1 pack=$2 engine=$3 vek=$4 prompt=${5:-}
demo=$(cd "$(dirname "$0")" && pwd)
ATLAS_SHEETS=2880 ATLAS_SHEET_BYTES=300
mkdir -p "$out"
convert -size 400x240 gradient:'#1d4e89-#7fb3d5' -gravity center -pointsize 28 -fill white \
  -annotate 0 'Norla Demo' BMP3:"$out/splash.bmp" 2>/dev/null || true
splash=()
[ -f "$out/splash.bmp" ] && splash=(--bmp "$out/splash.bmp")
# The texts are written in UTF-8; the tables hold the setup's code page.
rm -rf "$out/resources" && cp -r "$demo/resources" "$out/resources"
iconv -f UTF-8 -t CP1252 "$demo/demo.trs" >"$out/demo.trs"
"$pack" translations "$out/demo.trs" "$out/resources"
source=$out/source
rm -rf "$source" && mkdir -p "$source"
cp -r "$demo/demo.src" "$demo/dialogs" "$demo/product" "$source/"
case "$prompt" in
  --no-language-prompt) sed -i 's/^language-prompt = TRUE$/language-prompt = FALSE/' "$source/demo.src" ;;
  "") ;;
  *) echo "pack.sh: unknown option $prompt" >&2; exit 2 ;;
esac
mkdir -p "$source/product/atlas"
awk -v sheets="$ATLAS_SHEETS" -v bytes="$ATLAS_SHEET_BYTES" -v folder="$source/product/atlas" 'BEGIN {
  for (sheet = 1; sheet <= sheets; sheet++) {
    name = sprintf("%04d", sheet)
    line = "Norla Demo atlas, sheet " name ": a map of nowhere in particular.\n"
    text = ""
    while (length(text) < bytes) text = text line
    file = folder "/sheet-" name ".txt"
    printf "%s", substr(text, 1, bytes) > file
    close(file)
  }
}'
(cd "$source" && "$pack" package demo.src --engine "$engine" --out "$out/package" \
  --res-folder "$out/resources" --vek "$vek" --dialogs dialogs --authored-msi cabinet "${splash[@]}")
