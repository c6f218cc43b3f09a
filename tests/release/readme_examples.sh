#!/usr/bin/env bash
# Runs the README's sh blocks as a reader copies them, each in a scratch folder of its own that
# holds the pictures they name, with the built programs first on PATH; every block must succeed.
# A block whose fence reads "```sh not-run" needs more than calsheet-render (the build scripts,
# the window, apt) and is skipped.
# Usage: readme_examples.sh README BIN_FOLDER PHOTO WALLPAPER
set -euo pipefail
readme=$1 bin=$(realpath "$2") photo=$3 wallpaper=$4

source "$(dirname "${BASH_SOURCE[0]}")/../support/own_settings.sh"
source "$(dirname "${BASH_SOURCE[0]}")/run_example.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
own_settings "$folder/home"

# Only a fence of exactly "```sh" opens a block to run; any fence ends one.
awk -v dir="$folder" '
  /^```/ { in_block = !in_block && $0 == "```sh"; if (in_block) file = dir "/block-" ++n ".sh"; next }
  in_block { print > file }' "$readme"
blocks=("$folder"/block-*.sh)
[ -e "${blocks[0]}" ] || { echo "$readme has no sh block to run" >&2; exit 1; }

for block in "${blocks[@]}"; do
  mkdir "${block%.sh}"
  cp "$photo" "${block%.sh}/photo.jpg"
  cp "$wallpaper" "${block%.sh}/wallpaper.jpg"
  (cd "${block%.sh}" && run_example "$block" "$readme" "$bin")
done
# What the blocks say they make.
cd "$folder"
ls ./*/march.png ./*/year-2027.png ./*/sheets/2025-01.png ./*/sheets/2025-12.png \
  ./*/wallpaper-calendar.png ./*/japan-holidays.ics ./*/japan-holidays-2026.ics >/dev/null
