# A fresh Debian system to try the package in: a minimal root made once with debootstrap and kept
# clean as the base, and a copy of it for each run, which goes away with all its mounts when the
# script ends. Sourced, not run; needs root.
#   CALSHEET_CACHE   where the base and the downloaded packages stay between runs
#                    (default /var/cache/calsheet; outside the clone, so CI's fresh clones reuse them)

ROOT_SUITE=bookworm
# Change the recipe's text whenever the base should be made anew.
ROOT_RECIPE="debootstrap --variant=minbase --include=man-db $ROOT_SUITE, recipe 1"
ROOT_CACHE="${CALSHEET_CACHE:-/var/cache/calsheet}"
ROOT_BASE="$ROOT_CACHE/debian-12-root"

root_copy=""

# Unmounts everything under FOLDER, deepest first, and removes it without crossing into anything
# still mounted there.
remove_root() {
  local folder=$1 point
  [ -d "$folder" ] || return 0
  # Processes left behind in the root (a daemon some package started) would keep /proc busy.
  for point in /proc/[0-9]*; do
    if [ "$(readlink "$point/root" 2>/dev/null)" = "$folder" ]; then kill -9 "${point#/proc/}" || true; fi
  done
  while read -r point; do
    umount "$point" 2>/dev/null || umount -l "$point"
  done < <(awk -v folder="$folder" '$2 == folder || index($2, folder "/") == 1 { print $2 }' \
             /proc/self/mounts | sort -r)
  rm -rf --one-file-system "$folder"
}

# ensure_base MIRROR: makes the base unless one of the current recipe is there.
ensure_base() {
  local mirror=$1
  if [ -f "$ROOT_BASE.ready" ] && [ "$(cat "$ROOT_BASE.ready")" = "$ROOT_RECIPE" ]; then
    return 0
  fi
  echo "== making a fresh Debian 12 root from $mirror (once; kept in $ROOT_BASE)"
  rm -f "$ROOT_BASE.ready"
  remove_root "$ROOT_BASE"
  remove_root "$ROOT_BASE.new"
  # man is needed inside, and no variant has it.
  debootstrap --variant=minbase --include=man-db "$ROOT_SUITE" "$ROOT_BASE.new" "$mirror"
  # Nothing installed later starts a service in a root that has no init.
  printf '#!/bin/sh\nexit 101\n' > "$ROOT_BASE.new/usr/sbin/policy-rc.d"
  chmod 755 "$ROOT_BASE.new/usr/sbin/policy-rc.d"
  mv "$ROOT_BASE.new" "$ROOT_BASE"
  echo "$ROOT_RECIPE" > "$ROOT_BASE.ready"
}

# copy_root MIRROR: a copy of the base in $root_copy, with /proc, terminals for apt's log, the
# shared package downloads and this machine's name service, reading MIRROR.
copy_root() {
  local mirror=$1 run
  # A run that was killed leaves its copy behind.
  for run in "$ROOT_CACHE"/run.*; do remove_root "$run"; done
  root_copy=$(mktemp -d "$ROOT_CACHE/run.XXXXXX")
  trap 'remove_root "$root_copy"' EXIT
  cp -a --reflink=auto "$ROOT_BASE/." "$root_copy/"
  mount -t proc proc "$root_copy/proc"
  mount --bind /dev/pts "$root_copy/dev/pts"
  mkdir -p "$ROOT_CACHE/downloads/partial"
  mount --bind "$ROOT_CACHE/downloads" "$root_copy/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$root_copy/etc/resolv.conf"
  echo "deb $mirror $ROOT_SUITE main" > "$root_copy/etc/apt/sources.list"
}

# in_root COMMAND...: runs COMMAND in the copy, with a clean environment and no display.
in_root() {
  chroot "$root_copy" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
