#!/usr/bin/env bash
# The gallery: runs the game through quenvale-sim, writes a screenshot of every screen and of key
# moments of every activity, and one labelled contact sheet of them all.
#   scripts/gallery.sh [BUILD_DIR] [OUT_DIR]     (defaults: build, out/gallery)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/out/gallery}
sim="$build/hosts/sim/quenvale-sim"
sheet="$build/hosts/gallery/quenvale-contact-sheet"
for tool in "$sim" "$sheet"; do
    [ -x "$tool" ] || { echo "gallery: $tool is not built (run ./run-tests or build first)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/*.png "$out/shots.txt"

for script in "$root"/hosts/gallery/shots/*.qvs; do
    (cd "$out" && "$sim" --no-log --trace /dev/null "$script") || echo "gallery: $(basename "$script") failed" >&2
done

# One line a screenshot: file, then a label made from its name ("41-first-aid-medicine" -> "first aid medicine").
for shot in "$out"/[0-9]*.png; do
    name=$(basename "$shot" .png)
    printf '%s\t%s\n' "$shot" "$(echo "${name#*-}" | tr '-' ' ')" >> "$out/shots.txt"
done
font="$build/assets-pack/Marker Felt.ttf"
[ -f "$font" ] || font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
"$sheet" "$out/contact-sheet.png" "$font" "$out/shots.txt"
echo "gallery: $(wc -l < "$out/shots.txt") screenshots and the contact sheet in $out"
