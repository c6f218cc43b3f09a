#!/usr/bin/env bash
# Drives the calsheet-render completion as Tab does: bash-completion's own functions, the words of
# a command line in COMP_WORDS split as readline splits them, in a folder of a few files.
# Usage: completion_test.sh COMPLETION_FILE BASH_COMPLETION_SCRIPT CALSHEET_RENDER
set -o pipefail
completion_file=$1 bash_completion=$2 program=$3
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"

# bash-completion is written for interactive shells, so no set -e or -u here.
source "$bash_completion" || exit 1
source "$completion_file" || exit 1
function=$(complete -p calsheet-render 2>/dev/null | sed -n 's/.* -F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "$completion_file completes no calsheet-render" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch photo.jpg photo.PNG scan.bmp notes.txt
mkdir sheets

# What Tab offers at the end of LINE: sorted, on one line.
offered() {
  local line=$1 word words=()
  read -ra words <<<"$line"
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
  "$function" calsheet-render "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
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

every_option=$(help_options "$program" | tr '\n' ' ' | sed 's/ *$//') || exit 1
# Those that take no other arguments are offered first or not at all.
later_options=$(tr ' ' '\n' <<<"$every_option" | grep -vxE -- '--help|--version|--print-national|--print-holidays' |
  tr '\n' ' ' | sed 's/ *$//')

check "every option that --help names" "calsheet-render " "$every_option"
check "options that go with others" "calsheet-render -o x.png " "$later_options"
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
check "nothing after --help" "calsheet-render --help " ""
check "no value for a switch" "calsheet-render --no-grid=" ""

[ "$failures" -eq 0 ]
