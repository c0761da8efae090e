#!/usr/bin/env bash
# Renders every sprite of one SVG sheet:  render_sheet.sh SHEET.svg OUTPUT_DIR
#
# A sprite is a <symbol> whose opening tag stands on one line and names its picture:
#   <symbol id="apple" data-sprite="Sprite/item/10103" viewBox="0 0 96 96">
# The view box is its size in design pixels. A sheet may <use> the other files of its folder,
# but url(#...) only finds gradients, patterns and clip paths of the sheet itself.
set -euo pipefail

readonly zoom=1.5
sheet=$1
output=$2

# rsvg-convert only follows references below the file it is given, so the wrappers stand beside
# a copy of the sheet's folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$sheet")"/*.svg "$work"

drawing=$(sed '/^<?xml/d' "$sheet")

attribute() {
  [[ $2 =~ [[:space:]]$1=\"([^\"]*)\" ]] || { echo "$sheet: no $1 in: $2" >&2; exit 1; }
  echo "${BASH_REMATCH[1]}"
}

while read -r tag; do
  id=$(attribute id "$tag")
  picture=$output/$(attribute data-sprite "$tag").png
  box=$(attribute viewBox "$tag")
  read -r _ _ width height <<<"$box"
  cat >"$work/.sprite.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="$width" height="$height"
     stroke-linejoin="round" stroke-linecap="round">
  <defs>$drawing</defs>
  <use href="#$id" width="$width" height="$height"/>
</svg>
SVG
  mkdir -p "$(dirname "$picture")"
  rsvg-convert --zoom "$zoom" --output "$picture" "$work/.sprite.svg"
done < <(grep -o '<symbol [^>]*data-sprite=[^>]*>' "$sheet" || true)
