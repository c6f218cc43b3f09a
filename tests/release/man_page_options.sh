#!/usr/bin/env bash
# Every option that PROGRAM --help names has its own entry in the OPTIONS section of its manual
# page, and the page describes no option that --help does not name, so the two cannot drift.
# Usage: man_page_options.sh PAGE PROGRAM
set -euo pipefail
page=$1 program=$2
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"

# Wide enough that no entry's heading wraps. An entry's heading is a line indented as the section's
# text and starting with a dash ("--year TEXT, --month TEXT"), its description the lines below it,
# indented further.
rendered=$(MANWIDTH=300 LC_ALL=C.UTF-8 man -l "$page")
described=$(awk '/^[A-Z]/ { in_options = ($0 == "OPTIONS"); heading = ""; next }
                 in_options && /^        +[^ ]/ && heading != "" { print heading }
                 { heading = (in_options && /^       -/) ? $0 : "" }' <<<"$rendered" |
  tr ',' '\n' | awk '{ print $1 }' | LC_ALL=C sort -u)
named=$(help_options "$program")

missing=$(LC_ALL=C comm -23 <(echo "$named") <(echo "$described"))
extra=$(LC_ALL=C comm -13 <(echo "$named") <(echo "$described"))
status=0
if [ -n "$missing" ]; then
  echo "$program --help names options that $page does not describe:" $missing >&2
  status=1
fi
if [ -n "$extra" ]; then
  echo "$page describes options that $program --help does not name:" $extra >&2
  status=1
fi
if [ -z "$described" ]; then
  echo "$page has no OPTIONS section with entries" >&2
  status=1
fi
exit $status
