#!/usr/bin/env bash
# Checks that every include between folders follows the layer order written in
# docs/architecture.md (its line "layer order: engine > ui > ..."): a source
# may include from its own layer and the layers after it, never from one
# before it. tools/ may include from every layer, but only portable headers
# (none named *_win32.h); tests/, fuzz/ and bench/ are not checked. Every
# top-level folder with a CMakeLists.txt must have a place in the order.
#
# A folder that shows its bands as subfolders has a line "bands of FOLDER:
# high > ... > low" there too: inside that folder a band may include from its
# own band and the bands after it. A subfolder named testing/ holds fakes for
# tests: only tests (tests/ and *_test.cpp), fuzz/ and bench/ may include it. Every subfolder of a
# banded folder must be one of its bands or testing/.
#
#   layer_check.sh [SOURCE_ROOT]
#
# Prints each offending include as file:line and exits 1 when there is one.
set -u
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root" || exit 2

order=$(sed -n 's/^layer order: //p' docs/architecture.md | head -n 1)
if [ -z "$order" ]; then
  echo "docs/architecture.md has no line starting with \"layer order: \"" >&2
  exit 2
fi
read -r -a layers <<<"$(printf '%s\n' "$order" | sed 's/ *> */ /g')"
# "folder:band band ..." for each banded folder, highest band first.
bands=$(sed -n 's/^bands of \([a-z0-9_]*\): /\1:/p' docs/architecture.md | sed 's/ *> */ /g')
unchecked=(tools tests fuzz bench)

status=0
for folder in "${layers[@]}"; do
  if [ ! -d "$folder" ]; then
    echo "layer order names $folder/, which does not exist" >&2
    status=1
  fi
done
for list in */CMakeLists.txt; do
  folder=${list%%/*}
  case " ${layers[*]} ${unchecked[*]} " in
    *" $folder "*) ;;
    *)
      echo "$folder/ has no place in the layer order of docs/architecture.md" >&2
      status=1
      ;;
  esac
done

while IFS=: read -r folder list; do
  [ -n "$folder" ] || continue
  for band in $list; do
    [ -d "$folder/$band" ] || { echo "bands of $folder/ name $band/, which does not exist" >&2; status=1; }
  done
  for sub in "$folder"/*/; do
    sub=${sub%/}; sub=${sub##*/}
    case " $list testing testdata " in
      *" $sub "*) ;;
      *) echo "$folder/$sub/ is not one of the bands of $folder/ in docs/architecture.md" >&2; status=1 ;;
    esac
  done
done <<<"$bands"

mapfile -d '' sources < <(find "${layers[@]}" tools -path '*/testdata' -prune -o -type f \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 2>/dev/null | sort -z)

if [ "${#sources[@]}" -gt 0 ]; then
  awk -v order="${layers[*]}" -v bands="$bands" '
    BEGIN {
      count = split(order, names, " ")
      for (i = 1; i <= count; ++i) rank[names[i]] = i
      folders = split(bands, lines, "\n")
      for (i = 1; i <= folders; ++i) {
        split(lines[i], halves, ":")
        banded[halves[1]] = 1
        n = split(halves[2], bandNames, " ")
        for (j = 1; j <= n; ++j) bandRank[halves[1] "/" bandNames[j]] = j
      }
      rank["tools"] = 0
      free["tests"] = 1; free["fuzz"] = 1; free["bench"] = 1
      failed = 0
    }
    FNR == 1 {
      split(FILENAME, parts, "/")
      source = parts[1]
      sourceBand = (source in banded) ? source "/" parts[2] : ""
    }
    /^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\// {
      header = $0
      sub(/^[^"]*"/, "", header)
      sub(/".*$/, "", header)
      split(header, parts, "/")
      target = parts[1]
      problem = ""
      if (target in free || (target == "tools" && source != "tools")) {
        problem = "no layer may include from " target "/"
      } else if (!(target in rank)) {
        next
      } else if (source == "tools") {
        if (header ~ /_win32\.h$/) problem = "tools/ may include portable headers only"
      } else if (rank[target] < rank[source]) {
        problem = source "/ may not include from " target "/, a higher layer"
      } else if (target in banded) {
        targetBand = target "/" parts[2]
        if (parts[2] == "testing") {
          if (sourceBand != targetBand && FILENAME !~ /_test\.cpp$/) problem = "only tests, fuzz targets and benchmarks may include " targetBand "/"
        } else if (!(targetBand in bandRank)) {
          problem = target "/ keeps its headers in its bands, not in " targetBand
        } else if (source == target && sourceBand != target "/testing" && bandRank[targetBand] < bandRank[sourceBand]) {
          problem = sourceBand "/ may not include from " targetBand "/, a higher band"
        } else if (source == "tools" && parts[2] == "win32") {
          problem = "tools/ may include portable headers only"
        }
      }
      if (problem != "") {
        printf "%s:%d: #include \"%s\": %s\n", FILENAME, FNR, header, problem
        failed = 1
      }
    }
    END { exit failed }
  ' "${sources[@]}" || status=1
fi

if [ "$status" -eq 0 ]; then
  echo "includes follow the layer order: $order (${#sources[@]} sources)"
  while IFS=: read -r folder list; do
    [ -n "$folder" ] && echo "and the bands of $folder/: $(printf '%s' "$list" | sed 's/ / > /g')"
  done <<<"$bands"
fi
exit "$status"
