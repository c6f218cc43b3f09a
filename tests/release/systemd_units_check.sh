#!/usr/bin/env bash
# Checks the user units of docs/systemd as a user would install them: systemd-analyze verify finds
# nothing to say about them, the timer fires on the first of each month, and the service's command,
# with the home folder filled in, draws the wallpaper.
# Usage: systemd_units_check.sh UNITS_FOLDER BIN_FOLDER
set -euo pipefail
units=$1 bin=$(cd "$2" && pwd)

source "$(dirname "${BASH_SOURCE[0]}")/../support/own_settings.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
own_settings "$folder/home"
export XDG_RUNTIME_DIR="$folder/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# As installed, the program is in /usr/bin; here the built one stands in for it.
mkdir "$folder/units"
for unit in "$units"/calsheet-wallpaper.service "$units"/calsheet-wallpaper.timer; do
  sed "s|/usr/bin/calsheet-render|$bin/calsheet-render|" "$unit" >"$folder/units/${unit##*/}"
done

# verify exits 0 after a mere warning (an unknown key, a bad calendar); any word from it fails.
said=$(systemd-analyze --user verify "$folder/units/calsheet-wallpaper.timer" \
  "$folder/units/calsheet-wallpaper.service" 2>&1) || { echo "$said" >&2; exit 1; }
[ -z "$said" ] || { echo "systemd-analyze verify says: $said" >&2; exit 1; }

# A year of elapses, each on the first of a month.
calendar=$(sed -n 's/^OnCalendar=//p' "$units/calsheet-wallpaper.timer")
days=$(systemd-analyze calendar --iterations=12 "$calendar" |
  sed -n 's/.*\(Next elapse\|Iter\. #[0-9]*\): [A-Za-z]* \([0-9-]*\) .*/\2/p')
[ "$(wc -l <<<"$days")" -eq 12 ] || { echo "not 12 elapses: $days" >&2; exit 1; }
if grep -v -- '-01$' <<<"$days"; then
  echo "the timer fires on days that are not the first of a month" >&2
  exit 1
fi

# The service's command, run as systemd would with %h for the home folder. Any picture the tool
# reads will do as the wallpaper: its content tells its format, whatever its name.
mkdir "$HOME/Pictures"
"$bin/calsheet-render" --tile 12x12 --scale 2 -o "$HOME/Pictures/wallpaper.bmp"
mv "$HOME/Pictures/wallpaper.bmp" "$HOME/Pictures/wallpaper.jpg"
command=$(sed -n 's/^ExecStart=//p' "$folder/units/calsheet-wallpaper.service")
command=${command//%h/$HOME}
read -r -a words <<<"$command"
"${words[@]}"
[ -s "$HOME/Pictures/wallpaper-calendar.png" ] || { echo "no wallpaper drawn" >&2; exit 1; }
