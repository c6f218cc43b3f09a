#!/usr/bin/env bash
# A 4 x 3 page at --scale 3 drawn onto a 3840 x 2160 JPEG and written as PNG by a whole
# calsheet-render process, in turn with bench/onto_floor, which only decodes the same JPEG and
# encodes it with the same PNG settings: medians of CPU and wall time, the ratio pair by pair, and
# the peak resident memory of both.
#   bench/onto_run.sh [BIN_FOLDER] [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$ROOT/build/bin}"
runs="${2:-11}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# shellcheck source=measure.sh
source "$ROOT/bench/measure.sh"

"$bin/onto_floor" --make "$out/photo.jpg"
page=(--year 2027 --tile 4x3 --scale 3 --onto "$out/photo.jpg" --at bottom-right)
measure warmup "$bin/calsheet-render" "${page[@]}" -o "$out/page.png"
for _ in $(seq "$runs"); do
  measure page "$bin/calsheet-render" "${page[@]}" -o "$out/page.png"
  measure floor "$bin/onto_floor" "$out/photo.jpg" "$out/floor.png"
done

printf 'a 4x3 page at scale 3 onto a 3840 x 2160 JPEG, medians of %d runs in turn:\n' "$runs"
printf '  calsheet-render --onto  %.3f s CPU, %.3f s wall, %.1f MiB peak\n' "$(column page 2)" \
  "$(column page 1)" "$(awk -v k="$(column page 3)" 'BEGIN { print k / 1024 }')"
printf '  decode and encode only  %.3f s CPU, %.3f s wall, %.1f MiB peak\n' "$(column floor 2)" \
  "$(column floor 1)" "$(awk -v k="$(column floor 3)" 'BEGIN { print k / 1024 }')"
printf '  ratio, pair by pair: CPU %.2f, wall %.2f\n' "$(ratio page floor 2)" \
  "$(ratio page floor 1)"
