# shellcheck shell=bash
# Sourced by the example tests.
# run_example SCRIPT WHERE BIN_FOLDER: runs SCRIPT as a reader would paste it, in the current
# folder with the built programs (BIN_FOLDER, an absolute path) first on PATH, stopping at its
# first failing command; on failure names WHERE it comes from, shows it with its output, and
# exits 1.
run_example() {
  local script=$1 where=$2 bin=$3
  if ! PATH="$bin:$PATH" bash -e -o pipefail "$script" >"$script.out" 2>&1; then
    echo "this example of $where fails:" >&2
    cat "$script" "$script.out" >&2
    exit 1
  fi
}
