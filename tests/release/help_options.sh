# Sourced by the release tests.
# help_options PROGRAM: the options that PROGRAM --help names anywhere, sorted, one per line.
help_options() {
  local help
  help=$("$1" --help) || return 1
  grep -oE '(^|[][ ,|])--?[A-Za-z][A-Za-z-]*' <<<"$help" | sed -E 's/^[][ ,|]//' | LC_ALL=C sort -u
}
