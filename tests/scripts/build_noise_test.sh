#!/usr/bin/env bash
# build-noise passes a build that prints only its steps and fails one that prints anything else.
# Usage: build_noise_test.sh BUILD_NOISE
set -uo pipefail
check=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
steps=$'[1/3] Building CXX object calendar/x.cpp.o\n[2/3] Building C object bench/y.c.o\n[3/3] Linking CXX executable bin/z'
# expected status, then the log
cases=(
  0 "$steps"
  0 "ninja: no work to do."
  1 "$steps"$'\n'"cc1: warning: command-line option '-Wold-style-cast' is valid for C++/ObjC++ but not for C"
  1 $'[1/2] Linking CXX executable bin/e2e_tests\nQStandardPaths: XDG_RUNTIME_DIR not set'
  1 $'[1/1] Building CXX object x.cpp.o\nx.cpp:3:1: warning: unused variable'
  1 "  [1/1] indented, so not ninja's"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  printf '%s\n' "${cases[i + 1]}" > "$folder/build.log"
  "$check" "$folder/build.log" > /dev/null 2>&1
  status=$?
  [ "$status" -eq "${cases[i]}" ] || {
    echo "FAIL: status $status, not ${cases[i]}, for: ${cases[i + 1]}"
    failures=$((failures + 1))
  }
done
exit $((failures > 0))
