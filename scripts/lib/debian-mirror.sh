# debian_mirror: the address of the Debian archive that this machine's apt already reads, so that
# scripts use the same one: the first "deb" source, in apt's own order, of a Debian release suite
# with the main component, from /etc/apt/sources.list (one-line form) and /etc/apt/sources.list.d/
# (*.list in the one-line form, *.sources in the deb822 form), or from the FILEs given. Prints
# nothing when there is none. Sourced, not run.

# debian_mirror [FILE...]
debian_mirror() {
  local releases='^(oldstable|stable|testing|unstable|bullseye|bookworm|trixie|forky|sid)$'
  local sources=("$@") file found
  if [ $# -eq 0 ]; then
    sources=(/etc/apt/sources.list)
    for file in /etc/apt/sources.list.d/*; do
      case "$file" in *.list | *.sources) sources+=("$file") ;; esac
    done
  fi
  for file in "${sources[@]}"; do
    [ -r "$file" ] || continue
    case "$file" in
      *.sources) found=$(awk -v releases="$releases" -f /dev/stdin "$file" <<'AWK'
function has(list, pattern,    items, n, i) {
  n = split(list, items, " ")
  for (i = 1; i <= n; ++i) if (items[i] ~ pattern) return items[i]
  return ""
}
function stanza_end(    uri) {
  if (has(field["types"], "^deb$") != "" && tolower(field["enabled"]) != "no" &&
      has(field["suites"], releases) != "" && has(field["components"], "^main$") != "") {
    uri = has(field["uris"], "^(https?|ftp)://")
    if (uri != "") { print uri; done = 1; exit }
  }
  delete field
}
/^[ \t]*#/ { next }
/^[ \t]*$/ { stanza_end(); next }
/^[A-Za-z-]+:/ {
  name = tolower(substr($0, 1, index($0, ":") - 1))
  field[name] = substr($0, index($0, ":") + 1)
  gsub(/^[ \t]+|[ \t]+$/, "", field[name])
  next
}
/^[ \t]/ { field[name] = field[name] " " $0 }
END { if (!done) stanza_end() }
AWK
      ) ;;
      *) found=$(awk -v releases="$releases" '
        { sub(/#.*/, "") }
        $1 != "deb" { next }
        {
          i = 2
          if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) ++i; ++i }
          uri = $i; suite = $(i + 1)
          if (uri !~ /^(https?|ftp):\/\// || suite !~ releases) next
          for (j = i + 2; j <= NF; ++j) if ($j == "main") { print uri; exit }
        }' "$file") ;;
    esac
    if [ -n "$found" ]; then
      echo "${found%/}"
      return 0
    fi
  done
}
