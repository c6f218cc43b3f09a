#!/usr/bin/env bash
# scripts/run on a copy of scripts/, with apt and cmake stood in for: without a display it says so
# before installing or building anything, installs no test tool, builds the two programs and
# their manual pages only, and exits 1; with a display (a private Xvfb) it starts the window.
# Usage: run_test.sh SOURCE_DIR CALSHEET_BINARY
set -uo pipefail
source_dir=$1 calsheet=$2
scratch=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb"; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tree="$scratch/tree" stubs="$scratch/stubs" log="$scratch/log"
mkdir -p "$tree/scripts" "$tree/build/bin" "$stubs"
mkdir -m 700 "$scratch/home"
cp -r "$source_dir/scripts/run" "$source_dir/scripts/lib" "$tree/scripts/"
ln -s "$calsheet" "$tree/build/bin/calsheet"
# Nothing is installed yet; apt-get and cmake only say what they were asked to do.
printf '#!/bin/sh\nexit 1\n' > "$stubs/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >> "%s"\n' "$log" > "$stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' > "$stubs/sudo"
cat > "$stubs/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >> "$log"
case "\$1" in --build) echo "[1/1] Linking CXX executable bin/calsheet" ;; esac
STUB
chmod +x "$stubs"/*
export PATH="$stubs:$PATH" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/home"

# Without a display.
(unset DISPLAY WAYLAND_DISPLAY; bash "$tree/scripts/run" >> "$log" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "without a display scripts/run exited $status, not 1"
expected="scripts/run: no display (DISPLAY and WAYLAND_DISPLAY are unset): building the programs only"
[ "$(head -n 1 "$log")" = "$expected" ] || fail "the first line is not the no-display line"
install=$(grep '^apt-get install' "$log")
for package in qt6-base-dev libical-dev liberfa-dev scdoc; do
  grep -qw -- "$package" <<<"$install" || fail "$package is not installed"
done
for package in googletest libgtest-dev libbenchmark-dev sway xfwm4 wtype grim python3-icalendar xvfb; do
  ! grep -qw -- "$package" <<<"$install" || fail "the test tool $package is installed"
done
build=$(grep '^cmake --build' "$log")
[ "$build" = "cmake --build $tree/build --target calsheet calsheet-render man-calsheet man-calsheet-render" ] ||
  fail "it built: ${build:-nothing}"
# As scripts/test configures it, so that alternating the two rebuilds nothing.
debug="-O2 -g1 -DNDEBUG"
grep -qxF "cmake -S $tree -B $tree/build -G Ninja -DCALSHEET_WERROR=ON \
-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$debug -DCMAKE_C_FLAGS_RELWITHDEBINFO=$debug" "$log" ||
  fail "build/ is not configured with warnings as errors and the normal build's debug information"
[ "$failures" -eq 0 ] || { echo "-- what scripts/run did:"; cat "$log"; }

# With a display the built program shows its window: the display is the test's own, so the one
# window with a month as its caption is calsheet's (its window runs in a process of its own).
Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp 5> "$scratch/display" 2> /dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
unset WAYLAND_DISPLAY
: > "$log"
QT_QPA_PLATFORM=xcb bash "$tree/scripts/run" >> "$log" 2>&1 &
run=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^[0-9]{4}/[0-9]{2}$' 2> /dev/null | head -n 1)
  [ -n "$window" ] || ! kill -0 "$run" 2> /dev/null || { sleep 0.1; continue; }
  break
done
if [ -z "$window" ]; then
  fail "with DISPLAY=$DISPLAY no window appeared"
  cat "$log"
else
  grep -q "no display" "$log" && fail "with a display scripts/run still said it had none"
fi
kill "$run" 2> /dev/null
wait "$run" 2> /dev/null
exit $((failures > 0))
