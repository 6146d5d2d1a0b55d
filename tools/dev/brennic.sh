#!/usr/bin/env bash
# The entry points of the README:
#   tools/dev/brennic.sh demo    build everything, pack the demo setup, run it under Wine
#   tools/dev/brennic.sh test    build everything and run every test
#   tools/dev/brennic.sh size    build the engines and show what they weigh, object by object
#   tools/dev/brennic.sh bench   build the benchmarks and run them, each printing its figures
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
jobs=$(nproc)

build_all() {
  bash tools/dev/prerequisites.sh
  for preset in native win64 win32; do
    echo "== build $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
  done
}

build_fuzz() {
  echo "== build fuzz"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
}

# The stripped engine of each Windows build; with "report", where its bytes come from.
engine_sizes() {
  local preset
  for preset in win64 win32; do
    echo "== engine size, $preset"
    if [ "${1:-}" = report ]; then
      bash tools/dev/size_report.sh "build/$preset/engine/brennic.exe" "build/$preset/engine/brennic.map"
    else
      bash tools/dev/size_report.sh "build/$preset/engine/brennic.exe"
    fi
  done
}

case "${1:-}" in
  demo)
    build_all
    bash tools/dev/demo.sh
    ;;
  test)
    build_all
    build_fuzz
    echo "== native tests"
    ctest --preset native -j "$jobs"
    echo "== win64 tests (Wine)"
    ctest --preset win64
    echo "== fuzz smoke runs"
    bash fuzz/smoke.sh build/fuzz
    engine_sizes
    ;;
  size)
    bash tools/dev/prerequisites.sh
    for preset in win64 win32; do
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset" -j "$jobs" --target brennic
    done
    engine_sizes report
    ;;
  bench)
    bash tools/dev/prerequisites.sh
    for preset in native bench win64; do
      echo "== build $preset"
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset" -j "$jobs"
    done
    echo "== variable expansion"
    build/bench/bench/expand_bench
    echo "== interpreter"
    build/bench/bench/interpreter_bench
    echo "== interpreter with a non-modal progress page against without"
    build/bench/bench/progress_page_bench
    echo "== installer hand-off (Wine)"
    bash bench/installer_handoff.sh build/win64 build/native
    echo "== start-up to the first wizard page, 10 dialogs (Wine)"
    bash bench/dialog_start.sh build/win64 build/native
    echo "== the demo setup: to its first page and to the end of its silent install (Wine)"
    bash bench/demo_setup.sh build/win64 build/native
    ;;
  *)
    echo "usage: $0 demo|test|size|bench" >&2
    exit 2
    ;;
esac
