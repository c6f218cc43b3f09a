#!/usr/bin/env bash
# Start-up cost of build/bin/calsheet under Xvfb, side by side with a minimal Qt Widgets window:
# the time until the window is mapped (its first sheet is drawn before it is shown) and the peak
# resident memory, as medians over RUNS alternating runs of each. A third program, the minimal
# window with one label, shows how much of the difference any window with text pays. The runs
# find a session bus, as on a desktop; without one, each window's first call on the bus would
# wait for dbus-launch to start a bus for it.
#   bench/startup.sh [RUNS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
runs="${1:-15}"
out="$ROOT/build/bench-startup"
mkdir -p "$out"

g++ -O2 -std=c++20 -o "$out/map_timer" "$ROOT/bench/startup/map_timer.cpp" -lX11
# shellcheck disable=SC2046
g++ -O2 -std=c++20 -fPIC -o "$out/baseline" "$ROOT/bench/startup/baseline.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

title="$(date +%Y/%m)"
: > "$out/calsheet.txt"
: > "$out/baseline.txt"
: > "$out/text.txt"
# One warm-up each so that both start from a warm file cache.
"$out/map_timer" "$title" "$ROOT/build/bin/calsheet" >/dev/null 2>&1
"$out/map_timer" baseline "$out/baseline" >/dev/null 2>&1
for _ in $(seq "$runs"); do
  "$out/map_timer" "$title" "$ROOT/build/bin/calsheet" 2>/dev/null >> "$out/calsheet.txt"
  "$out/map_timer" baseline "$out/baseline" 2>/dev/null >> "$out/baseline.txt"
  "$out/map_timer" baseline-text "$out/baseline" "年(&Y) Exec" 2>/dev/null >> "$out/text.txt"
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
c_ms=$(cut -d' ' -f1 "$out/calsheet.txt" | median)
b_ms=$(cut -d' ' -f1 "$out/baseline.txt" | median)
c_kb=$(cut -d' ' -f2 "$out/calsheet.txt" | median)
b_kb=$(cut -d' ' -f2 "$out/baseline.txt" | median)
t_ms=$(cut -d' ' -f1 "$out/text.txt" | median)
t_kb=$(cut -d' ' -f2 "$out/text.txt" | median)
awk -v runs="$runs" -v cm="$c_ms" -v bm="$b_ms" -v ck="$c_kb" -v bk="$b_kb" -v tm="$t_ms" -v tk="$t_kb" 'BEGIN {
  printf "runs: %d each\n", runs
  printf "time to mapped window, median: calsheet %.1f ms, baseline %.1f ms, ratio %.2f\n", cm, bm, cm / bm
  printf "peak resident memory, median: calsheet %.1f MiB, baseline %.1f MiB, difference %.1f MiB\n", ck / 1024, bk / 1024, (ck - bk) / 1024
  printf "minimal window with one label: %.1f ms (ratio %.2f), %.1f MiB\n", tm, tm / bm, tk / 1024
}'
