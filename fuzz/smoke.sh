#!/usr/bin/env bash
# Short smoke run of every fuzz target built in BUILD_DIR/fuzz.
#   fuzz/smoke.sh BUILD_DIR [SECONDS]
# Seeds come from fuzz/corpus/<target>/ (copied, never written back); a crash,
# a hang (5 s per input) or a leak fails the run.
set -eu
build=$(cd "${1:?usage: fuzz/smoke.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
for target in "$build"/fuzz/*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  found=$((found + 1))
  mkdir -p "$work/$name"
  if [ -d "$here/corpus/$name" ]; then cp -r "$here/corpus/$name/." "$work/$name/"; fi
  echo "== $name (${seconds}s)"
  (cd "$work" && "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -print_final_stats=1 "$work/$name" 2>"$work/$name.log") || {
    tail -n 40 "$work/$name.log" >&2
    echo "fuzz target $name failed" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$work/$name.log" || true
done
if [ "$found" -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi
