#!/usr/bin/env bash
# Translation at run time through a real package: localization.trs is turned
# into the translation tables and packed into the resource folder, and
# localization.src switches LANGUAGE mid-script under each localization mode
# (compiler variable LOCMODE). A runtime error box shows whether the German
# shared message file replaced the engine's own text.
#
#   localization_e2e.sh --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL
#                       --probe EXE --pack BRENNIC_PACK --work DIR
set -u
. "$(dirname "$0")/e2e_arguments.sh" "$@"
. "$here/e2e_checks.sh"
require_pack
fresh_work res
echo "database" >"$work/db.msi"
start_wine_server

"$pack" translations "$here/localization.trs" "$work/res" >/dev/null ||
  { echo "brennic-pack translations failed" >&2; exit 1; }

# package NAME SOURCE: $work/NAME/setup.exe.
package() {
  "$pack" package "$2" --engine "$engine" --out "$work/$1" --vek "$vek" \
    --res-folder "$work/res" --msi "$work/db.msi" >/dev/null ||
    fail "brennic-pack failed for $1"
}

# One pass per language: German, French, then "Klingon", which has no text
# table, so LANGUAGE reads empty and the texts stay as written. The last
# field is a text whose untranslated row no longer matches the script.
check_mode() {
  current="locmode ${1:-unset}"
  local name="mode_${1:-unset}" source="$work/mode_${1:-unset}.src"
  if [ -n "$1" ]; then
    sed "s/^EDITION | Pro$/&\nLOCMODE | $1/" "$here/localization.src" >"$source"
  else
    cp "$here/localization.src" "$source"
  fi
  package "$name" "$source"
  mkdir -p "$work/$name/out"
  run "$name" /s "WORK=$(winpath "$work/$name/out")"
  expect_eq "$exit_code" 1234 "exit code"
  expect_eq "$(tr -d '\r' <"$work/$name/out/results.txt" 2>/dev/null)" \
    "$(printf 'start=[]\n[German] %s\n[French] %s\n[] Hello/Goodbye Ada/Hi/yes/New text\nend=[]' \
      "$2" "$3")" "results"
}
check_mode "" "Hallo/Auf Wiedersehen Ada (Pro)/Servus/yes/Alter Text" \
  "Bonjour/Au revoir Ada/Salut/yes/Old text"
check_mode EVERYTHING "Hallo/Auf Wiedersehen Ada (Pro)/Servus/yes/Alter Text" \
  "Bonjour/Au revoir Ada/Salut/yes/Old text"
check_mode VarsOnly "Hello/Goodbye Ada/Servus/yes/New text" "Hello/Goodbye Ada/Salut/yes/New text"
check_mode NEWONLY "Hallo/Goodbye Ada/Servus/yes/New text" "Bonjour/Goodbye Ada/Salut/yes/New text"

# The runtime error prefix (engine message 20) comes from the shared message
# file of the language in force; French has none and keeps the default.
check_error_box() {
  current="message file $1"
  printf '%s\n' '[product]' 'title = Norla' '[script]' "Set Variable | LANGUAGE | $1" \
    'Set Variable | PROGRESS | abc' 'Terminate with Exit Code | 77' >"$work/error_$1.src"
  package "error_$1" "$work/error_$1.src"
  run "error_$1"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$messages" "message Norla - Brennic Wizard|$2Line 2: 'abc' is not a valid integer value" \
    "error box"
}
check_error_box German "Laufzeitfehler im Setup-Skript:"
check_error_box French "Runtime error in setup script:"

finish "localization e2e"
