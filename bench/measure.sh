# Sourced by the whole-run benchmarks, which set $out to a scratch folder first.
# measure NAME COMMAND...: one run, appending "wall-s cpu-s peak-KiB" to $out/NAME. The shell
# times to the millisecond, GNU time only to the hundredth.
measure() {
  local name="$1" TIMEFORMAT='%3R %3U %3S'
  shift
  { time /usr/bin/time -f '%M' -o "$out/peak" "$@" >/dev/null 2>&1; } 2> "$out/time"
  awk -v peak="$(cat "$out/peak")" '{ print $1, $2 + $3, peak }' "$out/time" >> "$out/$name"
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# column NAME FIELD: the median of one field (1 wall, 2 CPU, 3 peak) of NAME's runs.
column() { cut -d' ' -f"$2" "$out/$1" | median; }
# ratio NAME OTHER FIELD: the median, pair by pair, of NAME's field over OTHER's.
ratio() { paste -d' ' "$out/$1" "$out/$2" | awk -v f="$3" '{ print $f / $(f + 3) }' | median; }
