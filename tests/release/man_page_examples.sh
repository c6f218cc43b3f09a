#!/usr/bin/env bash
# Runs the EXAMPLES of a manual page as a reader copies them from man's screen, in a scratch folder
# that holds the picture they name, with the built programs first on PATH; every example must
# succeed.
# Usage: man_page_examples.sh PAGE BIN_FOLDER PICTURE
set -euo pipefail
page=$1 bin=$(realpath "$2") picture=$3

source "$(dirname "${BASH_SOURCE[0]}")/../support/own_settings.sh"
source "$(dirname "${BASH_SOURCE[0]}")/run_example.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
own_settings "$folder/home"
cp "$picture" "$folder/photo.jpg"

# The code blocks of the EXAMPLES section (indented beyond its text), each a script of its own.
MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | awk -v dir="$folder" '
  /^[A-Z]/ { in_examples = ($0 == "EXAMPLES"); next }
  in_examples && /^           / { if (!in_block) file = dir "/example-" ++n ".sh"; in_block = 1
                                  sub(/^           /, ""); print > file; next }
  { in_block = 0 }'
examples=("$folder"/example-*.sh)
[ -e "${examples[0]}" ] || { echo "$page has no examples" >&2; exit 1; }

cd "$folder"
for example in "${examples[@]}"; do run_example "$example" "$page" "$bin"; done
# What the examples say they make.
ls march.png year-2027.png sheets/2025-01.png sheets/2025-12.png >/dev/null
