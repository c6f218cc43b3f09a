#!/usr/bin/env bash
# Whole calsheet-render processes with --scale and --tile. A century of monthly PNG sheets (1200)
# at --scale 2, in turn with the same run at scale 1, each in a fresh folder: medians of CPU and
# wall time, and of the CPU ratio pair by pair (four times the pixels). Then the peak resident
# memory of runs of 24 of the largest pages allowed (9x9 sheets, gap 57, scale 12: 16380 x 15840
# pixels), plain and over a picture of many colours, beside a one-sheet run.
#   bench/page_run.sh [BINARY] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-$ROOT/build/bin/calsheet-render}"
runs="${2:-11}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# measure NAME COMMAND...: one run, appending "wall-s cpu-s peak-KiB" to $out/NAME.
measure() {
  local name="$1" TIMEFORMAT='%3R %3U %3S'
  shift
  { time /usr/bin/time -f '%M' -o "$out/peak" "$@" >/dev/null 2>&1; } 2> "$out/time"
  awk -v peak="$(cat "$out/peak")" '{ print $1, $2 + $3, peak }' "$out/time" >> "$out/$name"
}

# run NAME ARGUMENTS...: the tool in a fresh folder, its files removed afterwards.
run() {
  local name="$1" folder
  shift
  folder="$(mktemp -d -p "$out")"
  measure "$name" "$binary" "$@" -o "$folder/%Y-%m.png"
  rm -rf "$folder"
}

century=(--year 2024 --month 01 --count 1200)
run warmup "${century[@]}" --scale 2
for _ in $(seq "$runs"); do
  run scale1 "${century[@]}"
  run scale2 "${century[@]}" --scale 2
done

# A photo stands in as a smooth picture of many colours: a BMP written here, 101 x 96.
python3 - "$out/photo.bmp" <<'PY'
import struct, sys
w, h = 101, 96
row = (3 * w + 3) // 4 * 4
data = b"".join(bytes(b for x in range(w) for b in ((200 - y) % 256, x * y // 40 % 256,
                                                   (2 * x + y) % 256)) + b"\0" * (row - 3 * w)
                for y in reversed(range(h)))
header = struct.pack("<2sIHHIIiiHHIIiiII", b"BM", 54 + len(data), 0, 0, 54, 40, w, h, 1, 24, 0,
                     len(data), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(header + data)
PY
largest=(--year 2000 --month 01 --count 1944 --tile 9x9 --gap 57 --scale 12)
for _ in 1 2 3; do
  run one --year 2024 --month 01
  run largest "${largest[@]}"
  run largest_photo "${largest[@]}" --background "$out/photo.bmp"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
column() { cut -d' ' -f"$2" "$out/$1" | median; }
ratio() { paste -d' ' "$out/scale2" "$out/scale1" | awk -v f="$1" '{ print $f / $(f + 3) }' | median; }

printf '1200 sheets, medians of %d runs in turn:\n' "$runs"
printf '  --scale 2  %.3f s CPU, %.3f s wall\n' "$(column scale2 2)" "$(column scale2 1)"
printf '  scale 1    %.3f s CPU, %.3f s wall\n' "$(column scale1 2)" "$(column scale1 1)"
printf '  ratio, pair by pair: CPU %.2f, wall %.2f\n' "$(ratio 2)" "$(ratio 1)"
printf '24 pages of 16380 x 15840 pixels, medians of 3 runs:\n'
printf '  plain         %.3f s CPU, %.3f s wall\n' "$(column largest 2)" "$(column largest 1)"
printf '  over a photo  %.3f s CPU, %.3f s wall\n' "$(column largest_photo 2)" \
  "$(column largest_photo 1)"
awk -v one="$(column one 3)" -v plain="$(column largest 3)" -v photo="$(column largest_photo 3)" \
  'BEGIN { printf "peak resident memory: 1 sheet %.1f MiB, 24 largest pages %.1f MiB, over a photo %.1f MiB\n",
    one / 1024, plain / 1024, photo / 1024 }'
