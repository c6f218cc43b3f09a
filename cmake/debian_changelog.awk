# Turns CHANGELOG.md into the changelog a native Debian package carries: one entry per release,
# each paragraph or list item of a release one "*" item, wrapped to 80 columns.
# Run as: awk -v maintainer='NAME <ADDRESS>' -f debian_changelog.awk CHANGELOG.md

function wrapped(text, first, rest,    words, count, i, line, out) {
  count = split(text, words, " ")
  line = first
  for (i = 1; i <= count; ++i) {
    if (line != first && line != rest && length(line) + 1 + length(words[i]) > 80) {
      out = out line "\n"
      line = rest
    }
    line = (line == first || line == rest) ? line words[i] : line " " words[i]
  }
  return out line "\n"
}

function end_item() {
  if (item != "") body = body wrapped(item, "  * ", "    ")
  item = ""
}

function end_release(    stamp, command) {
  end_item()
  if (version == "") return
  command = "date -R -u -d " day
  command | getline stamp
  close(command)
  if (entries != "") entries = entries "\n"
  entries = entries "calsheet (" version ") unstable; urgency=medium\n\n" body "\n -- " \
            maintainer "  " stamp "\n"
  body = ""
}

/^## \[/ {
  end_release()
  version = $2
  gsub(/[][]/, "", version)
  day = $4
  next
}
version == "" { next }
/^[ \t]*$/ { end_item(); next }
/^- / { end_item(); item = substr($0, 3); next }
{
  line = $0
  sub(/^[ \t]+/, "", line)
  item = item == "" ? line : item " " line
}
END {
  end_release()
  printf "%s", entries
}
