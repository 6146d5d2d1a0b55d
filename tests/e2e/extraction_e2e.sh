#!/usr/bin/env bash
# Runs Extract 7Zip Archive through a real package, silent and with windows:
# the package's resources carry the archives, the engine runs extraction.src,
# and the results it wrote and the files it unpacked are checked.
#
#   extraction_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                     --probe EXE --pack BRENNIC_PACK --work DIR --fixture TESTDATA
# (--fixture: the folder of generated test archives.)
set -eu
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
testdata=$fixture
require_pack
fresh_work res
cp "$testdata/level5.7z" "$work/res/payload.7z"
cp "$testdata/encrypted_headers.7z" "$work/res/secret.7z"
"$pack" package "$here/extraction.src" --engine "$engine" --out "$work/package" \
  --res-folder "$work/res" --vek "$vek" --wxs "$here/minimal.wxs" >/dev/null
start_wine_server

expected="kept=SUCCESS
progress=100
flat=SUCCESS
missing=The archive file was not found
secret=The archive cannot be opened: unsupported archive or incorrect password
secret=SUCCESS"

for mode in silent windowed; do
  current=$mode
  files="$work/$mode"
  rm -rf "$files" && mkdir -p "$files"
  switches=()
  [ "$mode" = silent ] && switches=(/s)
  run package "${switches[@]}" "WORK=$(winpath "$files")"
  expect_eq "$exit_code" 1234 "exit code"
  expect_eq "$(tr -d '\r' <"$files/results.txt")" "$expected" "results"
  # Kept paths rebuild the archive's folders; without them every file lands
  # in the destination itself.
  cmp -s "$files/out/kept/text.txt" "$testdata/src/text.txt" || fail "kept/text.txt differs"
  cmp -s "$files/out/kept/sub/deeper/a.txt" "$testdata/src/sub/deeper/a.txt" ||
    fail "kept/sub/deeper/a.txt differs"
  cmp -s "$files/out/flat/a.txt" "$testdata/src/sub/deeper/a.txt" || fail "flat/a.txt differs"
  [ ! -e "$files/out/flat/sub" ] || fail "flat extraction kept folders"
  cmp -s "$files/out/secret/app.exe" "$testdata/src/app.exe" || fail "secret/app.exe differs"
  [ ! -e "$files/out/none" ] || fail "a missing archive created its destination"
done
finish "extraction e2e"
