#!/usr/bin/env bash
# check-floors.sh: no source file includes a header of a floor above its own. The floors are
# the folders of the README's layout table, lowest first; the floor of a file, and of a header
# it includes, is the longest of those folders that its path starts with.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t floors < <(sed -n '/^## Layout/,/^## [^L]/p' README.md | grep -oE '^\| `[^`]+/`' | sed -E 's/^\| `//; s/`$//')
if [ ${#floors[@]} -lt 2 ]; then
  echo "check-floors: the README's layout table names no floors" >&2
  exit 1
fi
git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | awk -v list="${floors[*]}" '
function floorOf(path,   i, best, longest) {
	best = 0; longest = 0
	for(i = 1; i <= n; i++)
		if(index(path, floor[i]) == 1 && length(floor[i]) > longest) { best = i; longest = length(floor[i]) }
	return best
}
BEGIN { n = split(list, floor, " ") }
{
	file = $0; own = floorOf(file)
	if(!own) next
	while((getline line < file) > 0)
		if(line ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
			header = line; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
			above = floorOf(header)
			if(above > own) { printf "%s includes %s: %s stands above %s\n", file, header, floor[above], floor[own]; bad = 1 }
		}
	close(file)
}
END { exit bad }' || { echo "check-floors: includes run up a floor (the README's layout gives the order)" >&2; exit 1; }
