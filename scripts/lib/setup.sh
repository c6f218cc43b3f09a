# Shared by scripts/run, scripts/test and scripts/package: install what is missing, then configure and build.
# Sourced, not run; expects ROOT to be the repository's top folder.

# What building the two programs and their manual pages, and running the window, needs.
CALSHEET_RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland zlib1g-dev libx11-dev libxcb1-dev liberfa-dev libical-dev scdoc
  fonts-ipafont-gothic
)

# Everything the tests and benchmarks need besides.
CALSHEET_PACKAGES=(
  "${CALSHEET_RUN_PACKAGES[@]}"
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils openbox xfwm4 dbus dbus-daemon time at-spi2-core python3-pyatspi
  sway wtype wl-clipboard grim
  desktop-file-utils python3-icalendar
  man-db appstream bash-completion systemd
)

# The options of every build folder the project's own scripts make: scripts/run and scripts/test
# configure build/ alike, so that running one after the other compiles nothing again.
CALSHEET_CHECKS=(-DCALSHEET_WERROR=ON)
# build/, as scripts/run and scripts/test both configure it: line tables are debug information
# enough for a backtrace, and full -g made its build about a fifth dearer.
CALSHEET_NORMAL_BUILD=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

# sway refuses to run as root; the end-to-end tests run by root start it as this user instead.
export CALSHEET_SWAY_USER="${CALSHEET_SWAY_USER:-calsheet-test}"

# Only the sanitizer and fuzz builds need these.
CALSHEET_HARDENING_PACKAGES=(clang libclang-rt-14-dev)

# Only scripts/package needs these: the Debian package, its checks and a fresh Debian root to try it in.
CALSHEET_PACKAGING_PACKAGES=(dpkg-dev file lintian debootstrap debian-archive-keyring)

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

# Creates the user that runs sway for root, once; other users run it as themselves.
ensure_sway_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  id -u "$CALSHEET_SWAY_USER" >/dev/null 2>&1 && return 0
  echo "Adding the user $CALSHEET_SWAY_USER, which runs sway for the end-to-end tests"
  useradd --system --user-group --no-create-home --home-dir /nonexistent \
    --shell /usr/sbin/nologin "$CALSHEET_SWAY_USER"
}

# configure_and_build BUILD_DIR [cmake options...]: builds everything, or the targets named in
# CALSHEET_BUILD_TARGETS (separated by spaces). A build that prints anything besides its steps
# (a compiler's note, a tool's stray message) fails: such lines hide among hundreds of steps.
configure_and_build() {
  local dir="$1" targets=()
  shift
  # The compiler is fixed at the first configure; options are given every time, so that a build
  # folder made by hand gets the checks too. Configuring again when nothing changed is quick.
  mkdir -p "$dir"
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" > "$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log"
    return 1
  }
  read -r -a targets <<< "${CALSHEET_BUILD_TARGETS:-}"
  cmake --build "$dir" ${targets[@]+--target "${targets[@]}"} 2>&1 | tee "$dir/build.log" || return 1
  "$ROOT/scripts/lib/build-noise" "$dir/build.log"
}
