#!/usr/bin/env bash
# Whole calsheet-render processes with --scale and --tile. A century of monthly PNG sheets (1200)
# at --scale 2, in turn with the same run at scale 1, each in a fresh folder: medians of CPU and
# wall time, and of the CPU ratio pair by pair (four times the pixels). Then the peak resident
# memory of runs of 24 of the largest pages allowed (9x9 sheets, gap 57, scale 12: 16380 x 15840
# pixels), plain and over a picture of many colours (bench/many_colours.png, a smooth 101 x 96
# picture that stands in for a photo), and of 4 of them as BMP, beside a one-sheet run.
#   bench/page_run.sh [BINARY] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-$ROOT/build/bin/calsheet-render}"
runs="${2:-11}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=measure.sh
source "$ROOT/bench/measure.sh"

# run NAME EXTENSION ARGUMENTS...: the tool in a fresh folder, its files removed afterwards.
run() {
  local name="$1" extension="$2" folder
  shift 2
  folder="$(mktemp -d -p "$out")"
  measure "$name" "$binary" "$@" -o "$folder/%Y-%m.$extension"
  rm -rf "$folder"
}

century=(--year 2024 --month 01 --count 1200)
run warmup png "${century[@]}" --scale 2
for _ in $(seq "$runs"); do
  run scale1 png "${century[@]}"
  run scale2 png "${century[@]}" --scale 2
done

largest=(--year 2000 --month 01 --count 1944 --tile 9x9 --gap 57 --scale 12)
for _ in 1 2 3; do
  run one png --year 2024 --month 01
  run largest png "${largest[@]}"
  run largest_photo png "${largest[@]}" --background "$ROOT/bench/many_colours.png"
done
# Four such pages as BMP, 742 MiB each, once: 3 GB on the disk for a moment.
run largest_bmp bmp --year 2000 --month 01 --count 324 --tile 9x9 --gap 57 --scale 12

printf '1200 sheets, medians of %d runs in turn:\n' "$runs"
printf '  --scale 2  %.3f s CPU, %.3f s wall\n' "$(column scale2 2)" "$(column scale2 1)"
printf '  scale 1    %.3f s CPU, %.3f s wall\n' "$(column scale1 2)" "$(column scale1 1)"
printf '  ratio, pair by pair: CPU %.2f, wall %.2f\n' "$(ratio scale2 scale1 2)" \
  "$(ratio scale2 scale1 1)"
printf '24 pages of 16380 x 15840 pixels, medians of 3 runs:\n'
printf '  plain         %.3f s CPU, %.3f s wall\n' "$(column largest 2)" "$(column largest 1)"
printf '  over a photo  %.3f s CPU, %.3f s wall\n' "$(column largest_photo 2)" \
  "$(column largest_photo 1)"
awk -v one="$(column one 3)" -v plain="$(column largest 3)" -v photo="$(column largest_photo 3)" \
  -v bmp="$(column largest_bmp 3)" 'BEGIN {
    printf "peak resident memory: 1 sheet %.1f MiB, 24 largest pages %.1f MiB, over a photo %.1f MiB\n",
      one / 1024, plain / 1024, photo / 1024
    printf "  4 largest pages as BMP %.1f MiB\n", bmp / 1024 }'
