#!/usr/bin/env bash
# Extraction speed of vek.lib against the 7z command line on the same archive,
# in one run.
#   bench/archive_ratio.sh WIN64_BUILD [NATIVE_RELEASE_BUILD] [MEGABYTES]
# WIN64_BUILD holds media/vek_extract.exe with vek.lib beside it (run under
# Wine, through the DLL as the engine uses it); NATIVE_RELEASE_BUILD, when
# given, holds media/vek_extract built natively (the same reader, linked in).
# The input (text, x86 code and binary data, about MEGABYTES, default 200) is
# generated deterministically and packed with LZMA2 at the default level.
set -eu
win64=$(cd "${1:?usage: bench/archive_ratio.sh WIN64_BUILD [NATIVE_RELEASE_BUILD] [MEGABYTES]}" && pwd)
native=${2:-}
[ -z "$native" ] || native=$(cd "$native" && pwd)
megabytes=${3:-200}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/brennic-archive-bench.XXXXXX)
prefix="$win64/wineprefix"
trap 'rm -rf "$work"; "$here/tools/dev/wine-run.sh" "$prefix" --stop-server >/dev/null 2>&1 || true' EXIT

echo "== generating ${megabytes} MB of input"
mkdir -p "$work/input/code"
python3 - "$work/input" "$megabytes" <<'PY'
import random, sys, os
root, megabytes = sys.argv[1], int(sys.argv[2])
r = random.Random(2026)
words = [''.join(r.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(r.randint(2, 10))) for _ in range(5000)]
text_bytes = megabytes * 1024 * 1024 * 45 // 100
binary_bytes = megabytes * 1024 * 1024 * 25 // 100
with open(os.path.join(root, "text.txt"), "w") as f:
    written = 0
    while written < text_bytes:
        line = ' '.join(r.choice(words) for _ in range(12)) + '\n'
        f.write(line)
        written += len(line)
with open(os.path.join(root, "data.bin"), "wb") as f:
    written = 0
    while written < binary_bytes:
        # Records with structure and some noise, like real binary data.
        block = bytes(r.getrandbits(8) & 0x3F for _ in range(4096)) + r.randbytes(512)
        f.write(block * 4)
        written += len(block) * 4
PY
# x86 code: Wine's own libraries, so the branch filter does real work.
code_bytes=$((megabytes * 1024 * 1024 * 30 / 100))
total=0
for dll in $(ls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/*.dll | sort); do
  [ "$total" -lt "$code_bytes" ] || break
  cp "$dll" "$work/input/code/"
  total=$((total + $(stat -c %s "$dll")))
done
du -sm "$work/input" | awk '{print "input: " $1 " MB"}'

echo "== packing with 7zz (LZMA2, default level)"
(cd "$work/input" && 7zz a -m0=LZMA2 -mx5 "$work/bench.7z" . > /dev/null)
ls -l "$work/bench.7z" | awk '{printf "archive: %.1f MB\n", $5 / 1048576}'

# seconds OUTPUT_FOLDER COMMAND...: best of two runs (the machine may be
# shared with builds), the output folder emptied before each.
seconds() {
  local out=$1 best="" start end t
  shift
  for _ in 1 2; do
    rm -rf "$out"
    start=$(date +%s.%N); "$@" > /dev/null; end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

"$here/tools/dev/wine-run.sh" "$prefix" --start-server
win_archive="Z:$(echo "$work/bench.7z" | tr / '\\')"
# Warm the Wine process start-up and the file cache before measuring.
"$here/tools/dev/wine-run.sh" "$prefix" "$win64/media/vek_extract.exe" "$win_archive" "Z:$(echo "$work/warm" | tr / '\\')" >/dev/null
7zz x -mmt=1 -y -o"$work/warm7z" "$work/bench.7z" > /dev/null
rm -rf "$work/warm" "$work/warm7z"

# inside OUTPUT_FOLDER COMMAND...: best of two runs of the time vek_extract
# reports for the extraction itself (Wine's process start-up left out).
inside() {
  local out=$1 best="" t
  shift
  for _ in 1 2; do
    rm -rf "$out"
    t=$("$@" | tr -d '\r' | tail -n 1)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

echo "== extracting"
win_out="Z:$(echo "$work/out-vek" | tr / '\\')"
t_7zz=$(seconds "$work/out-7zz" 7zz x -mmt=1 -y -o"$work/out-7zz" "$work/bench.7z")
t_vek=$(seconds "$work/out-vek" "$here/tools/dev/wine-run.sh" "$prefix" "$win64/media/vek_extract.exe" "$win_archive" "$win_out")
t_vek_inside=$(inside "$work/out-vek" "$here/tools/dev/wine-run.sh" "$prefix" "$win64/media/vek_extract.exe" "$win_archive" "$win_out")
diff -r "$work/out-7zz" "$work/out-vek" > /dev/null || { echo "vek.lib output differs from 7zz" >&2; exit 1; }
ratio() { echo "$1 / $t_7zz" | bc -l; }
printf '7zz x -mmt=1 (process):               %6.2f s\n' "$t_7zz"
printf 'vek.lib under Wine (process):         %6.2f s   ratio %.2f\n' "$t_vek" "$(ratio "$t_vek")"
printf 'vek.lib under Wine (extraction only): %6.2f s   ratio %.2f\n' "$t_vek_inside" "$(ratio "$t_vek_inside")"
if [ -n "$native" ]; then
  t_native=$(seconds "$work/out-native" "$native/media/vek_extract" "$work/bench.7z" "$work/out-native")
  diff -r "$work/out-7zz" "$work/out-native" > /dev/null || { echo "native output differs from 7zz" >&2; exit 1; }
  printf 'same reader, native (process):        %6.2f s   ratio %.2f\n' "$t_native" "$(ratio "$t_native")"
fi
