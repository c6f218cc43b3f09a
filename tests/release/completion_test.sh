#!/usr/bin/env bash
# Drives the completions of calsheet-render and calsheet as Tab does: bash-completion's own
# functions, the words of a command line in COMP_WORDS split as readline splits them, in a folder
# of a few files.
# Usage: completion_test.sh BASH_COMPLETION_SCRIPT RENDER_COMPLETION CALSHEET_RENDER
#                           WINDOW_COMPLETION CALSHEET
set -o pipefail
bash_completion=$1 render_completion=$2 render_program=$3 window_completion=$4 window_program=$5
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"

# bash-completion is written for interactive shells, so no set -e or -u here.
source "$bash_completion" || exit 1
for file in "$render_completion" "$window_completion"; do
  source "$file" || exit 1
done
for name in calsheet-render calsheet; do
  complete -p "$name" >/dev/null 2>&1 || { echo "no completion for $name" >&2; exit 1; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch photo.jpg photo.PNG scan.bmp notes.txt
mkdir sheets

# What Tab offers at the end of LINE, whose first word names the program: sorted, on one line.
offered() {
  local line=$1 word words=() function
  read -ra words <<<"$line"
  function=$(complete -p "${words[0]}" | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
  COMP_WORDS=()
  for word in "${words[@]}"; do
    # "=" breaks words for readline, as it stands in COMP_WORDBREAKS.
    if [[ $word == --*=* ]]; then
      COMP_WORDS+=("${word%%=*}" "=" "${word#*=}")
    else
      COMP_WORDS+=("$word")
    fi
  done
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  "$function" "${words[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ *$//'
}

failures=0
check() {
  local what=$1 line=$2 expected=$3 got
  got=$(offered "$line")
  if [ "$got" != "$expected" ]; then
    printf 'FAIL %s: "%s<Tab>"\n  expected: %s\n  got:      %s\n' "$what" "$line" "$expected" "$got" >&2
    failures=$((failures + 1))
  fi
}

words_of() { tr '\n' ' ' <<<"$1" | sed 's/ *$//'; }
# The options that --help names, less those of PATTERN (an extended regular expression).
options_but() {
  words_of "$(grep -vxE -- "$2" <<<"$1")"
}

render_options=$(help_options "$render_program") || exit 1
standalone='-h|--help|--version'
listings='--print-national|--print-holidays'
holiday_listing='--format|--names'

check "every option that --help names" "calsheet-render " "$(words_of "$render_options")"
check "options that go with a sheet" "calsheet-render -o x.png " \
  "$(options_but "$render_options" "$standalone|$listings|$holiday_listing")"
check "a listing after a table" "calsheet-render --national law --print" \
  "--print-holidays --print-national"
check "what goes with --print-holidays" "calsheet-render --print-holidays 2026 --" \
  "--format --holidays --names --national --official-list"
check "what goes with --format" "calsheet-render --format ics --" \
  "--format --holidays --names --national --official-list --print-holidays"
check "what goes with --print-national" "calsheet-render --print-national --" "--national"
check "holidays files go with both" "calsheet-render --holidays h.txt --print" "--print-holidays"
check "sheet options after a table" "calsheet-render --national=law --no-g" "--no-grid"
check "options by their start" "calsheet-render --no-grid --back" "--background --background-colour"
check "pictures for --background" "calsheet-render --background " "photo.PNG photo.jpg scan.bmp sheets"
check "pictures after --background=" "calsheet-render --background=ph" "photo.PNG photo.jpg"
check "any file for --holidays" "calsheet-render --holidays " \
  "notes.txt photo.PNG photo.jpg scan.bmp sheets"
check "PNG or BMP files for -o" "calsheet-render -o " "photo.PNG scan.bmp sheets"
check "PNG or BMP files for --output=" "calsheet-render --year 2024 --output=s" "scan.bmp sheets"
check "the tables for --national" "calsheet-render --national " "law table"
check "the formats for --format" "calsheet-render --print-holidays 2026 --format " "csv ics json tsv"
check "the names for --names=" "calsheet-render --national law --names=o" "official"
check "nothing for free text" "calsheet-render --year " ""
check "nothing for a colour" "calsheet-render --background-colour " ""
check "layouts for --tile" "calsheet-render --tile 1" "12x1 1x12"
check "nothing for a scale" "calsheet-render --scale " ""
check "nothing for a gap" "calsheet-render --tile 4x3 --gap=" ""
check "pictures for --onto" "calsheet-render --onto " "photo.PNG photo.jpg scan.bmp sheets"
check "the corners for --at" "calsheet-render --onto w.jpg --at bottom-" "bottom-left bottom-right"
check "nothing for a margin" "calsheet-render --at top-left --margin " ""
check "page options by their start" "calsheet-render --s" "--saturday-red --scale"
check "nothing after --help" "calsheet-render --help " ""
check "nothing after -h" "calsheet-render -h " ""
check "no value for a switch" "calsheet-render --no-grid=" ""

window_options=$(help_options "$window_program") || exit 1
check "every option of the window" "calsheet " "$(words_of "$window_options")"
check "the window's options after one" "calsheet --national law " \
  "$(options_but "$window_options" "$standalone")"
check "the window's tables" "calsheet --national=" "law table"
check "any file for the window's --holidays" "calsheet --national law --holidays " \
  "notes.txt photo.PNG photo.jpg scan.bmp sheets"
check "a holidays file after =" "calsheet --holidays=no" "notes.txt"
check "nothing after the window's --version" "calsheet --version " ""

[ "$failures" -eq 0 ]
