#!/usr/bin/env bash
# Runs the variable, text and system query commands through a real package:
# the fixture program prepares registry keys and files in the test's prefix,
# the engine runs system_commands.src silently, and the results it wrote are
# compared with system_commands.expected.
set -eu
. "$(dirname "$0")/e2e_arguments.sh" "$@"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/files" "$work/res"
echo "resource" > "$work/res/readme.txt"
"$pack" package "$here/system_commands.src" --engine "$engine" --out "$work/package" \
  --res-folder "$work/res" --vek "$vek" --wxs "$here/minimal.wxs" >/dev/null

# Wine reaches the Linux root through drive Z:.
windows_path() { echo "Z:$1" | tr / '\\'; }
files=$(windows_path "$work/files")

"$wine_run" "$prefix" "$fixture" setup "$files" || fail "fixture setup"
trap '"$wine_run" "$prefix" "$fixture" cleanup || true' EXIT

output=$("$wine_run" "$prefix" "$probe" "$(windows_path "$work/package/setup.exe")" /s \
  "WORK=$files" | tr -d '\r')
echo "$output" | grep -qx "exit 1234" || fail "expected exit 1234, probe said: $output"

tr -d '\r' < "$work/files/results.txt" > "$work/results.txt"
diff -u "$here/system_commands.expected" "$work/results.txt" || fail "results differ"

# The read-only file was written after its attributes were reset.
[ "$(tr -d '\r' < "$work/files/readonly.txt")" = "$(printf 'first\nappended')" ] ||
  fail "read-only file: $(cat "$work/files/readonly.txt")"
[ -w "$work/files/readonly.txt" ] || fail "read-only attribute still set"

# A bad exit code ends the script at once with 0; the next line would say 7.
printf '%s\n' '[script]' 'Terminate with Exit Code | abc' 'Terminate with Exit Code | 7' \
  > "$work/exit_code.src"
"$pack" package "$work/exit_code.src" --engine "$engine" --out "$work/exit_code" \
  --res-folder "$work/res" --vek "$vek" --wxs "$here/minimal.wxs" >/dev/null
output=$("$wine_run" "$prefix" "$probe" "$(windows_path "$work/exit_code/setup.exe")" /s |
  tr -d '\r')
echo "$output" | grep -qx "exit 0" || fail "expected exit 0, probe said: $output"
echo "system commands: all results as expected"
