#!/usr/bin/env bash
# Wall time of one whole calsheet-render process drawing and writing 1200 monthly sheets (a
# century), as PNG by default.
#   bench/render_run.sh [BINARY] [png|bmp]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${1:-$ROOT/build/bin/calsheet-render}"
extension="${2:-png}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

start=$(date +%s%N)
"$binary" --year 2000 --month 01 --count 1200 -o "$out/%Y-%m.$extension"
end=$(date +%s%N)

files=$(find "$out" -name "*.$extension" | wc -l)
awk -v ns="$((end - start))" -v files="$files" -v ext="$extension" \
  'BEGIN { printf "calsheet-render --count 1200 (%s): %.3f s wall, %d files\n", ext, ns / 1e9, files }'
