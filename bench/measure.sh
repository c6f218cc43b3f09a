# Sourced by the whole-run benchmarks, which set $out to a scratch folder first.
# measure NAME COMMAND...: one run, appending "wall-s cpu-s peak-KiB" to $out/NAME. The shell
# times to the millisecond, GNU time only to the hundredth.
measure() {
  local name="$1" TIMEFORMAT='%3R %3U %3S'
  shift
  { time /usr/bin/time -f '%M' -o "$out/peak" "$@" >/dev/null 2>&1; } 2> "$out/time"
  awk -v peak="$(cat "$out/peak")" '{ print $1, $2 + $3, peak }' "$out/time" >> "$out/$name"
}
