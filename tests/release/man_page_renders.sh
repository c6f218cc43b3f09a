#!/usr/bin/env bash
# Renders a manual page as man shows it, with every groff warning on, and fails on any word on
# standard error; checks that its NAME line is one the whatis database can read.
# Usage: man_page_renders.sh PAGE NAME
set -euo pipefail
page=$1 name=$2

warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=w -l "$page" 2>&1 >/dev/null) || {
  echo "man -l $page failed: $warnings" >&2
  exit 1
}
if [ -n "$warnings" ]; then
  echo "man -l $page warns:" >&2
  echo "$warnings" >&2
  exit 1
fi

whatis=$(lexgrog "$page" 2>&1) || {
  echo "no NAME line the whatis database can read in $page: $whatis" >&2
  exit 1
}
case "$whatis" in
  *": \"$name - "*) ;;
  *) echo "the NAME line of $page describes no \"$name\": $whatis" >&2; exit 1 ;;
esac
