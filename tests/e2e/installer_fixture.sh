# Sourced by the installer end-to-end drivers after e2e_arguments.sh (and by
# bench/installer_handoff.sh): the checks' vocabulary (e2e_checks.sh), a
# started wineserver, an emptied work folder, and what the installer tests
# build their packages from.
#
# Sets: $drive_c; defines reg_value, field, product_files, progress_dialog
# and pack_setup.

source "$(dirname "${BASH_SOURCE[0]}")/e2e_checks.sh"
require_pack
fresh_work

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

# progress_dialog: $work/dialogs/progress.dfm with its rule file, a page for
# "Display Dialog | progress" lines (the test dialog of ui/testdata).
progress_dialog() {
  local dialog
  dialog="$(dirname "${BASH_SOURCE[0]}")/../../ui/testdata/welcome.dfm"
  mkdir -p "$work/dialogs"
  cp "$dialog" "$work/dialogs/progress.dfm"
  cp "$dialog.vekf" "$work/dialogs/progress.dfm.vekf"
}

# pack_setup SOURCE OUT [OPTION...]: brennic-pack packs SOURCE with the
# engine into the folder OUT; a failure ends the driver with its message.
pack_setup() {
  local source=$1 out=$2
  shift 2
  "$pack" package "$source" --engine "$engine" --out "$out" "$@" >/dev/null \
    2>"$work/pack.log" || { echo "brennic-pack: $(cat "$work/pack.log")"; exit 1; }
}

start_wine_server
drive_c="$prefix/drive_c"
