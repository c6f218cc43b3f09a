# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run; expects ROOT to be the repository's top folder.

CALSHEET_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev zlib1g-dev libx11-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils dbus time
  fonts-ipafont-gothic desktop-file-utils
)

# Only the sanitizer and fuzz builds need these.
CALSHEET_HARDENING_PACKAGES=(clang libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' || echo "$pkg"
  done
}

install_missing() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # A fresh machine may have no package lists yet; refresh them when a first try cannot find a package.
  if ! as_root apt-get install -y -q "${missing[@]}"; then
    as_root apt-get update -q
    as_root apt-get install -y -q "${missing[@]}"
  fi
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  # The compiler is fixed at the first configure; options are given every time, so that a build
  # folder made by hand gets the checks too. Configuring again when nothing changed is quick.
  mkdir -p "$dir"
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" > "$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log"
    return 1
  }
  cmake --build "$dir" ${CALSHEET_BUILD_TARGET:+--target "$CALSHEET_BUILD_TARGET"}
}
