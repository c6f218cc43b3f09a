#!/usr/bin/env bash
# The AppStream data passes the format's own validator, alone and installed beside the desktop
# entry it names, and every binary it says calsheet provides is installed.
# Usage: metainfo_check.sh METAINFO BUILD_DIR SCRATCH_PREFIX
set -euo pipefail
metainfo=$1 build=$2 prefix=$3

appstreamcli validate --no-net --pedantic "$metainfo"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
appstreamcli validate-tree --no-net --pedantic "$prefix"

binaries=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ -n "$binaries" ] || { echo "$metainfo names no binary" >&2; exit 1; }
for binary in $binaries; do
  [ -x "$prefix/bin/$binary" ] || { echo "$metainfo names $binary, which is not installed" >&2; exit 1; }
done
