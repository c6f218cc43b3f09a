#!/usr/bin/env bash
# debian_mirror finds the Debian archive among apt's sources in both of apt's forms, and skips
# what is no Debian release: other vendors' suites, source-only and disabled entries, comments.
# Usage: debian_mirror_test.sh DEBIAN_MIRROR_SH
set -uo pipefail
source "$1" || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cat >"$folder/one-line.list" <<'LIST'
# deb http://commented.example/debian bookworm main
deb https://vendor.example/node nodistro main
deb-src http://source.example/debian bookworm main
deb http://contrib-only.example/debian bookworm contrib
deb [arch=amd64 signed-by=/usr/share/keyrings/x.gpg] http://one-line.example/debian/ bookworm contrib main # the archive
LIST
cat >"$folder/deb822.sources" <<'SOURCES'
Types: deb
URIs: http://vendor.example/x
Suites: nodistro
Components: main

# Off for now.
Types: deb-src deb
Enabled: no
URIs: http://disabled.example/debian
Suites: trixie
Components: main

Types: deb
URIs: mirror+file:///etc/apt/mirrors.txt
  http://deb822.example/debian
Suites: trixie trixie-updates
Components: main non-free-firmware
SOURCES
cat >"$folder/security.sources" <<'SOURCES'
Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main
SOURCES

failures=0
check() {
  local expected=$1 got
  shift
  got=$(debian_mirror "$@")
  if [ "$got" != "$expected" ]; then
    echo "FAIL debian_mirror ${*##*/}: expected \"$expected\", got \"$got\"" >&2
    failures=$((failures + 1))
  fi
}
check "http://one-line.example/debian" "$folder/one-line.list"
check "http://deb822.example/debian" "$folder/deb822.sources"
check "http://deb822.example/debian" "$folder/security.sources" "$folder/deb822.sources" \
  "$folder/one-line.list"
check "" "$folder/security.sources" "$folder/missing.list"
[ "$failures" -eq 0 ]
