#!/usr/bin/env bash
# A process that rewrites an instance data file without end (as the instance
# cache rewrites its file) is killed five times, each time after its first
# write; whenever it died, the file it leaves is whole and reads back.
#
#   killed_write_e2e.sh --wine-run SCRIPT --prefix DIR --probe WRITER --work DIR
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_arguments.sh"
source "$here/e2e_checks.sh"
fresh_work
start_wine_server

data="$work/setup.dat"
writer_name=$(basename "$probe")
for round in 1 2 3 4 5; do
  current="kill $round"
  : >"$work/writer.out"
  "$wine_run" "$prefix" "$probe" write "$(winpath "$data")" >"$work/writer.out" 2>/dev/null &
  runner=$!
  # The writer says "ready" after its first whole write; a writer that dies
  # first ends the wait as well.
  deadline=$((SECONDS + 60))
  until grep -q '^ready' "$work/writer.out" || ! kill -0 "$runner" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.1
  done
  grep -q '^ready' "$work/writer.out" || fail "the writer never got ready: $(cat "$work/writer.out")"
  "$wine_run" "$prefix" taskkill /f /im "$writer_name" >/dev/null 2>&1
  wait "$runner"
  result=$("$wine_run" "$prefix" "$probe" check "$(winpath "$data")" 2>/dev/null | tr -d '\r')
  case "$result" in
    intact\ [0-9]*) echo "kill $round: $result" ;;
    *) fail "$result" ;;
  esac
  leftovers=$(ls "$work" | grep -v -e '^setup\.dat$' -e '^writer\.out$' | tr '\n' ' ')
  [ -z "$leftovers" ] || echo "kill $round: the killed write left $leftovers (replaced by the next write)"
done

finish "killed writes (the instance data file stayed whole)"
