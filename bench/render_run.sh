#!/usr/bin/env bash
# Whole calsheet-render processes writing 1200 monthly PNG sheets (a century), each run in a fresh
# folder, in turn with the C floor (build/bin/png_files_floor: the same files with nothing drawn,
# one thread). Prints the medians of CPU and wall time and of their ratios pair by pair, then
# the peak resident memory of a 12000-sheet run beside a one-sheet run.
#   bench/render_run.sh [BINARY] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-$ROOT/build/bin/calsheet-render}"
runs="${2:-11}"
floor="$(dirname "$binary")/png_files_floor"
[ -x "$floor" ] || floor="$ROOT/build/bin/png_files_floor"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=measure.sh
source "$ROOT/bench/measure.sh"

# Fresh folders, so that no run replaces the files of the one before.
sheets() {
  local folder
  folder="$(mktemp -d -p "$out")"
  measure "$1" "$binary" --year 2024 --month 01 --count "$2" -o "$folder/%Y-%m.png"
  rm -rf "$folder"
}
floor_run() {
  local folder
  folder="$(mktemp -d -p "$out")"
  measure floor "$floor" "$folder" 1200
  rm -rf "$folder"
}

sheets warmup 1200
floor_run
: > "$out/floor"
for _ in $(seq "$runs"); do
  sheets tool 1200
  floor_run
done
for _ in 1 2 3; do
  sheets one 1
  sheets many 12000
done

printf '1200 sheets, medians of %d runs in turn with the floor:\n' "$runs"
printf '  calsheet-render %.3f s CPU, %.3f s wall\n' "$(column tool 2)" "$(column tool 1)"
printf '  C floor         %.3f s CPU, %.3f s wall\n' "$(column floor 2)" "$(column floor 1)"
printf '  ratio, pair by pair: CPU %.2f, wall %.2f\n' "$(ratio tool floor 2)" "$(ratio tool floor 1)"
awk -v one="$(column one 3)" -v many="$(column many 3)" 'BEGIN {
  printf "peak resident memory: 1 sheet %.1f MiB, 12000 sheets %.1f MiB (%+.2f MiB)\n",
    one / 1024, many / 1024, (many - one) / 1024 }'
