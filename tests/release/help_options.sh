# Sourced by the release tests.
source "$(dirname "${BASH_SOURCE[0]}")/../support/own_settings.sh"
# help_options PROGRAM: the options that PROGRAM --help names anywhere, sorted, one per line.
help_options() {
  local help
  help=$(
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    own_settings "$home"
    "$1" --help
  ) || return 1
  grep -oE '(^|[][ ,|])--?[A-Za-z][A-Za-z-]*' <<<"$help" | sed -E 's/^[][ ,|]//' | LC_ALL=C sort -u
}
