#!/usr/bin/env bash
# The two entry points of the README:
#   tools/dev/brennic.sh demo    build everything, pack the demo setup, run it under Wine
#   tools/dev/brennic.sh test    build everything and run every test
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
    ;;
  *)
    echo "usage: $0 demo|test" >&2
    exit 2
    ;;
esac
