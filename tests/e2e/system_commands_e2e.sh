#!/usr/bin/env bash
# Runs the variable, text and system query commands through a real package:
# the fixture program prepares registry keys and files in the test's prefix,
# the engine runs system_commands.src silently, and the results it wrote are
# compared with system_commands.expected.
set -eu
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
require_pack
fresh_work files res
echo "resource" > "$work/res/readme.txt"
"$pack" package "$here/system_commands.src" --engine "$engine" --out "$work/package" \
  --res-folder "$work/res" --vek "$vek" --wxs "$here/minimal.wxs" >/dev/null

files=$(winpath "$work/files")

"$wine_run" "$prefix" "$fixture" setup "$files" || { fail "fixture setup"; finish "system commands e2e"; }
trap '"$wine_run" "$prefix" "$fixture" cleanup || true' EXIT

run package /s "WORK=$files"
expect_eq "$exit_code" 1234 "exit code"

tr -d '\r' <"$work/files/results.txt" >"$work/results.txt" || fail "no results.txt"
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
run exit_code /s
expect_eq "$exit_code" 0 "exit code of a bad exit code"
finish "system commands e2e"
