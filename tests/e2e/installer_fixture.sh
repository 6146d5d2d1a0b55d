# Sourced by the installer end-to-end drivers after e2e_arguments.sh: the
# checks' vocabulary, a started wineserver, an emptied work folder, and the
# product files every installer test packs.
#
# Sets: $drive_c, $failures, $current; defines fail, expect_eq, winpath, wine,
# reg_value, field, product_files and finish.

if [ ! -x "$pack" ]; then
  echo "brennic-pack not found at $pack (build the native preset first)" >&2
  exit 1
fi
# Paths are lower-cased by the engine where the command line gives them, and
# the Linux side is case-sensitive: keep the work folder in lower case.
work=$(echo "$work" | tr 'A-Z' 'a-z')
rm -rf "$work" && mkdir -p "$work"

failures=0
current=""
fail() { echo "FAIL [$current]: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"; }
winpath() { local p=${1//\//\\}; echo "Z:$p"; }
wine() { "$wine_run" "$prefix" "$@" 2>/dev/null | tr -d '\r'; }
# reg_value KEY NAME: the data of a registry value, or nothing.
reg_value() {
  wine reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# field TEXT NAME: the value of the line NAME=value in TEXT.
field() { printf '%s\n' "$1" | sed -n "s/^$2=//p"; }

# product_files: the files the test products install, below $work:
# files/app.txt, files/docs/manual.txt and extra.txt.
product_files() {
  mkdir -p "$work/files/docs"
  echo "application" >"$work/files/app.txt"
  echo "manual" >"$work/files/docs/manual.txt"
  echo "extra" >"$work/extra.txt"
}

# finish NAME: the driver's verdict and exit code.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1: all checks passed"
  exit 0
}

# One wineserver for all runs (the test fixture stops it; a second start while
# one runs does nothing).
"$wine_run" "$prefix" --start-server >/dev/null 2>&1
drive_c="$prefix/drive_c"
