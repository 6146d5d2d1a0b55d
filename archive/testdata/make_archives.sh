#!/usr/bin/env bash
# Builds the test archives with the 7z command line into the folder given as
# $1. The input files are generated deterministically; only the archives are
# read by the tests. Runs again only when this script changed.
set -eu
out=$1
stamp="$out/.made-by"
script_sum=$(sha256sum "$0" | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$script_sum" ]; then exit 0; fi
rm -rf "$out"
mkdir -p "$out/src/sub/deeper" "$out/src/emptydir"
cd "$out"

# A real x86 executable so the branch filters (BCJ, BCJ2) are chosen.
exe=""
for candidate in /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/wininet.dll \
                 /usr/lib/wine/x86_64-windows/wininet.dll; do
  if [ -f "$candidate" ]; then exe=$candidate; break; fi
done
[ -n "$exe" ] || { echo "no Windows DLL found to use as test executable" >&2; exit 1; }
cp "$exe" src/app.exe

seq 1 150000 > src/text.txt
: > src/sub/empty.txt
printf 'deep\n' > src/sub/deeper/a.txt
printf 'umlaut\n' > "src/sub/Grüße.txt"

# 5 MB mixing incompressible and compressible runs: LZMA2 then writes both
# stored and compressed chunks, and a small dictionary wraps around.
python3 - <<'PY'
import random
r = random.Random(1234)
with open("big.bin", "wb") as f:
    for i in range(40):
        f.write(r.randbytes(65536))
        f.write((b"line %d of the compressible part\n" % i) * 2000)
PY

7zz_quiet() { 7zz "$@" > /dev/null; }
for level in 0 1 2 3 4 5 6 7 8 9; do
  (cd src && 7zz_quiet a -mx$level "../level$level.7z" .)
done
(cd src && 7zz_quiet a -mx9 -ms=off ../nonsolid9.7z .)
(cd src && 7zz_quiet a -mx5 -ms=off ../nonsolid5.7z .)
(cd src && 7zz_quiet a -m0=LZMA -mx5 ../lzma.7z .)
(cd src && 7zz_quiet a -psecret ../encrypted.7z .)
(cd src && 7zz_quiet a -psecret -mhe=on ../encrypted_headers.7z .)
(cd src && 7zz_quiet a -mx0 -psecret -mhe=on ../encrypted_copy.7z .)
7zz_quiet a -m0=LZMA2:d=64k big_lzma2.7z big.bin
7zz_quiet a -m0=LZMA:d=64k big_lzma.7z big.bin
# Uncompressed header, so tests can rewrite a name and fix the CRCs.
printf 'payload\n' > plain.txt
7zz_quiet a -mx0 -mhc=off plain_header.7z plain.txt
mkdir -p emptyset
(cd emptyset && 7zz_quiet a ../empty.7z -x'!*' .)
echo "$script_sum" > "$stamp"
