#!/usr/bin/env bash
# Screen contact sheets: the first screens of the game (caution, title, the
# first help page, the bath hall, the main menu, the options) shot headless in
# all eleven languages, one sheet a screen with the languages side by side.
# Usage: screen_sheets.sh PURLO ARTGEN OUTDIR
set -euo pipefail
purlo=$1 artgen=$2 out=$3
langs=(ko-KR en-US ja-JP zh-CN zh-TW es-US pt-BR ru-RU vi-VN ms-MY id-ID)
screens=(caution title help bath menu options)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for lang in "${langs[@]}"; do
  cat >"$work/$lang.script" <<SCRIPT
seconds 2
screenshot $work/$lang-caution.png
tap 288 515
seconds 2
screenshot $work/$lang-title.png
tap 288 780
seconds 2
screenshot $work/$lang-help.png
goto rm_bath00
seconds 4
screenshot $work/$lang-bath.png
tap 60 35
frames 30
screenshot $work/$lang-menu.png
tap 416 632
frames 20
screenshot $work/$lang-options.png
SCRIPT
  "$purlo" --headless --seed 1 --save-dir "$work/save-$lang" --lang "$lang" \
    --script "$work/$lang.script" >"$work/$lang.log" 2>&1 ||
    { echo "screen_sheets: the $lang run failed:"; cat "$work/$lang.log"; exit 1; }
done
for screen in "${screens[@]}"; do
  args=()
  for lang in "${langs[@]}"; do args+=("$lang=$work/$lang-$screen.png"); done
  "$artgen" --tile "$out/screen-$screen.png" "$screen in every language" 6 "${args[@]}"
done
echo "screen contact sheets in $out"
