#!/usr/bin/env bash
# Components chosen on wizard pages of the real engine: a page with the
# component tree, whose popup menu (opened with the context-menu key) selects
# a feature with its subtree but passes over a component whose choice is
# disabled, and a page with the component list, whose check also selects a
# component named like the item with letters appended. The static texts of
# roles 2 to 6 follow the selected component and the selection; the script
# reads the states back afterwards.
#
#   components_e2e.sh --wine-gui SCRIPT --prefix DIR --driver EXE
#       --engine EXE --vek DLL --pack BRENNIC_PACK --dialogs DIR --work DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_lib.sh" "$@"

require_pack

mkdir -p "$work/res"
echo "database" >"$work/db.msi"
# Sizes: the predefined component 1 MiB, Program 2 MiB, Help 3 MiB, Samples
# 512 KiB, Docs 1 MiB, Tools 4 MiB, Toolsmith 1 KiB.
printf '%s\n' '[product]' 'product-code = {2B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9}' 'title = Norla' \
  'version = 1.0' 'build-mode = 1' 'revision-code = {3C2D3E4F-5061-4728-93A4-B5C6D7E8F90A}' '' \
  '[components]' 'ZETH-PREDEF-COMPONENT | 1048576' 'Program | 2097152' 'Program\Help | 3145728' \
  'Program\Help\Samples | 524288' 'Program\Docs | 1048576' 'Tools | 4194304' 'Toolsmith | 1024' '' \
  '[script]' \
  'Define Component | Program | TRUE | The program itself' \
  'Define Component | Program\Help | FALSE | Help files' \
  'Define Component | Program\Help\Samples | FALSE | Sample projects' \
  'Define Component | Program\Docs | FALSE | Manuals' \
  'Set Component Choice | Program\Docs | FALSE' \
  'Define Component | Toolsmith | FALSE | Tools for tools' \
  'Define Component | Tools | FALSE | Extra tools' \
  'Display Dialog | tree | RESULT | TRUE |  |  | FALSE' \
  'Display Dialog | list | RESULT | TRUE |  |  | FALSE' \
  'Get Component State | Program\Help | HELP' \
  'Get Component State | Program\Help\Samples | SAMPLES' \
  'Get Component State | Program\Docs | DOCS' \
  'Get Component State | Tools | TOOLS' \
  'Get Component State | Toolsmith | TOOLSMITH' \
  'Write to Text File | $OUT$ | $HELP$,$SAMPLES$,$DOCS$,$TOOLS$,$TOOLSMITH$ | FALSE' \
  >"$work/components.src"
"$pack" package "$work/components.src" --engine "$engine" --out "$work/setup" --vek "$vek" \
  --res-folder "$work/res" --msi "$work/db.msi" --dialogs "$dialogs" >/dev/null ||
  { echo "brennic-pack failed"; exit 1; }

page=(--caption "Norla Setup - Brennic Wizard")

# texts_are DESCRIPTION SIZE REQUIRED: the role texts 2 to 4 now; 5 and 6
# (free space of the target drive, and what the selection leaves of it) are
# whatever the disk holds, but never empty.
texts_are() {
  local want=("$@") names=(DescriptionText SizeText RequiredText) i
  for i in 0 1 2; do
    ui wait text "${want[$i]}" "${page[@]}" --name "${names[$i]}" --timeout 10000 >/dev/null ||
      fail "${names[$i]}: expected '${want[$i]}', got '$(ui read text "${page[@]}" --name "${names[$i]}")'"
  done
  for i in FreeText LeftText; do
    [[ "$(ui read text "${page[@]}" --name "$i")" =~ ^-?[0-9,]+\ (bytes|KB|MB)$ ]] ||
      fail "$i is no size: '$(ui read text "${page[@]}" --name "$i")'"
  done
}

# choose_from_menu ITEM-KEY [open]: opens the tree's popup menu with the
# context-menu key and picks the item by its mnemonic.
# With a second argument the menu is already opening.
choose_from_menu() {
  if [ $# -lt 2 ]; then
    ui keys Apps "${page[@]}" --name ComponentTree || fail "cannot press the context-menu key"
  fi
  ui wait-window --class "#32768" --timeout 10000 >/dev/null || { fail "no popup menu"; return 1; }
  gui_screenshot "components-menu-$1"
  ui keys "$1" || fail "cannot pick menu item $1"
  ui wait-gone --class "#32768" --timeout 10000 || fail "the popup menu stayed"
}

case_tree_and_list() {
  out="$work/states.txt"
  gui_start components "$work/setup/setup.exe" "OUT=$(winpath "$out")"
  local engine_pid=$started_pid
  ui wait-window "${page[@]}" --name ComponentTree --timeout 60000 >/dev/null ||
    { fail "the tree page did not show; on screen: $(ui windows)"; return; }

  # The tree: paths of names, all expanded, the first node selected.
  local items
  items=$(ui read item "${page[@]}" --name ComponentTree)
  expect_eq "$items" "$(printf '%s\n' '0 - 1 1 Program' '1 - 0 1 Help' '2 - 0 0 Samples' \
    '1 - 0 0 Docs' '0 - 0 0 Toolsmith' '0 - 0 0 Tools')" "tree items"
  texts_are "The program itself" "2,048 KB" "3,072 KB"

  ui select "Program/Help" "${page[@]}" --name ComponentTree || fail "cannot select Help"
  texts_are "Help files" "3,072 KB" "3,072 KB"
  gui_screenshot components-tree "${page[@]}"

  # The entire feature: Help and Samples.
  choose_from_menu E
  texts_are "Help files" "3,072 KB" "6,656 KB"
  # The whole program: Docs, whose choice is disabled, stays out. This time
  # the menu opens for a click on the node's icon.
  ui select "Program" "${page[@]}" --name ComponentTree || fail "cannot select Program"
  ui click-icon "Program" "${page[@]}" --name ComponentTree || fail "cannot click the icon"
  choose_from_menu E open
  texts_are "The program itself" "2,048 KB" "6,656 KB"
  gui_screenshot components-tree-chosen "${page[@]}"
  ui click "${page[@]}" --name NextButton || fail "cannot click Next on the tree page"

  # The list: only names without a path, checked from the states.
  ui wait-window "${page[@]}" --name ComponentList --timeout 30000 >/dev/null ||
    { fail "the list page did not show"; return; }
  expect_eq "$(ui read item "${page[@]}" --name ComponentList)" \
    "$(printf '%s\n' '0 Program' '1 Toolsmith' '2 Tools')" "list items"
  ui select Tools "${page[@]}" --name ComponentList || fail "cannot select Tools"
  texts_are "Extra tools" "4,096 KB" "6,656 KB"
  ui keys Space "${page[@]}" --name ComponentList || fail "cannot check Tools"
  # Tools and Toolsmith, whose name begins with the item's text (its own
  # item, unchecked, comes first: the later item has the last word).
  texts_are "Extra tools" "4,096 KB" "10,753 KB"
  gui_screenshot components-list "${page[@]}"
  ui click "${page[@]}" --name NextButton || fail "cannot click Next on the list page"

  gui_wait_exit "$engine_pid"
  expect_eq "$exit_code" 0 "exit code"
  expect_eq "$(tr -d '\r' <"$out" 2>/dev/null)" "TRUE,TRUE,FALSE,TRUE,TRUE" "component states"
}

run_cases tree_and_list
