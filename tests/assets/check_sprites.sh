#!/usr/bin/env bash
# Holds the built pictures to the sheets:  check_sprites.sh ART_DIR ASSET_DIR
# Each picture is drawn by exactly one symbol, and every picture that was built has a symbol still;
# a leftover from an earlier build would hide a missing one from the tests.
set -euo pipefail
export LC_ALL=C

readonly usage="usage: check_sprites.sh ART_DIR ASSET_DIR"
readonly art=${1:?$usage} assets=${2:?$usage}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -rho '<symbol [^>]*data-sprite="[^"]*"' "$art" --include='*.svg' |
  sed 's/.*data-sprite="\([^"]*\)"/\1.png/' | sort >"$work/drawn"
(cd "$assets" && find Sprite -name '*.png') | sort >"$work/built"

faults=0
while read -r path; do
  echo "$path is drawn by more than one symbol" >&2
  faults=1
done < <(uniq -d "$work/drawn")
while read -r path; do
  echo "$path is drawn but was not built" >&2
  faults=1
done < <(sort -u "$work/drawn" | comm -23 - "$work/built")
while read -r path; do
  echo "$path was built by no symbol; remove it, or build the assets afresh" >&2
  faults=1
done < <(sort -u "$work/drawn" | comm -13 - "$work/built")
echo "$(wc -l <"$work/drawn") pictures drawn, $(wc -l <"$work/built") built"
exit $faults
