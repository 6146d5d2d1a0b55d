#!/usr/bin/env bash
# Shows that the layer check refuses what it must: each case copies the
# sources into a throw-away folder, adds one wrong include or folder there and
# expects the check to fail naming it; the untouched copy must pass.
#
#   layer_check_test.sh [SOURCE_ROOT]
set -u
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
check="$root/tools/dev/layer_check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  (cd "$root" && find . -path ./build -prune -o -path ./.git -prune -o \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name CMakeLists.txt -o -path ./docs/architecture.md \) \
    -print0 | tar --null -T - -cf - | tar -xf - -C "$work/tree")
}

failures=0
expect() {  # expect pass|fail WHAT_THE_OUTPUT_MUST_SAY
  local want=$1 says=$2 output status
  output=$(bash "$check" "$work/tree" 2>&1)
  status=$?
  if [ "$want" = pass ] && [ "$status" -ne 0 ]; then
    echo "FAIL: the untouched copy does not pass:"; echo "$output"; failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -qF -- "$says" <<<"$output"; }; then
    echo "FAIL: expected a refusal saying \"$says\", got (exit $status):"; echo "$output"
    failures=$((failures + 1))
  else
    echo "ok: $want${says:+: $says}"
  fi
}

fresh_copy
expect pass ""

# file | line added | what the check must say
cases=(
  'script/interpreter.cpp|#include "engine/startup.h"|script/ may not include from engine/, a higher layer'
  'ui/model/dialog_form.cpp|#include "ui/win32/dialog_view_win32.h"|ui/model/ may not include from ui/win32/, a higher band'
  'ui/files/dialog_value.cpp|#include "ui/runtime/dialog_runtime.h"|ui/files/ may not include from ui/runtime/, a higher band'
  'ui/runtime/dialog_commands.cpp|#include "ui/testing/dialog_test_support.h"|only tests, fuzz targets and benchmarks may include ui/testing/'
  'platform/registry.cpp|#include "tests/gui/gui_sample.h"|no layer may include from tests/'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line says <<<"$entry"
  fresh_copy
  printf '%s\n' "$line" >>"$work/tree/$file"
  expect fail "$says"
done

fresh_copy
mkdir -p "$work/tree/ui/extra"
expect fail "ui/extra/ is not one of the bands of ui/"

exit $((failures > 0))
