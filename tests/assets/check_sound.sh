#!/usr/bin/env bash
# Measures the built music and effects, and fails when one is off:  check_sound.sh ASSET_DIR
set -euo pipefail
export LC_ALL=C

readonly assets=${1:?usage: check_sound.sh ASSET_DIR}
readonly tracks=(title clerks wholesale sales office shop)
readonly effects=(btnMainCatecory btnMiniCategory arlert btnUiSelect btnBack promotion autoReward
  coinUpdate cool)
faults=()

# expect WHAT VALUE LOW HIGH prints one figure of the current sound and notes it if out of range.
expect() {
  printf '  %s %s' "$1" "$2"
  awk -v value="$2" -v low="$3" -v high="$4" \
    'BEGIN { exit !(value ~ /^-?[0-9.]+$/ && value >= low && value <= high) }' ||
    faults+=("$name: $1 is $2, outside $3 to $4")
}

# level LABEL FILE [EFFECT...] prints the figure that sox's stats gives under that label.
level() { sox "$2" -n "${@:3}" stats 2>&1 | awk -v label="$1" 'index($0, label) == 1 { print $4 }'; }

# The last and then the first 50 ms of a track: what is heard as it repeats.
seam() { sox -V1 "|sox '$1' -p trim -2205s" "|sox '$1' -p trim 0 2205s" -t dat - remix -; }

# A click is a kink in the wave: the one at the join, against the sharpest within 50 ms of it.
kink() {
  awk '!/^;/ {
    bend = $2 - 2 * last + before; before = last; last = $2
    if (bend < 0) bend = -bend
    if (++n == 2206 || n == 2207) { if (bend > join) join = bend }
    else if (n > 2 && bend > around) around = bend
  } END { printf "%.2f", join / (around + 1e-9) }'
}

# A gap is a hush: the quietest 10 ms around the join, in decibels.
hush() {
  awk '!/^;/ {
    sum += $2 * $2
    if (++n % 441 == 0) { if (n == 441 || sum < least) least = sum; sum = 0 }
  } END { printf "%.1f", 10 * log(least / 441 + 1e-12) / log(10) }'
}

for name in "${tracks[@]}"; do
  file=$assets/Music/$name.ogg
  [[ -s $file ]] || { faults+=("$file is missing"); continue; }
  printf '%-16s' "$name"
  expect rate "$(soxi -r "$file")" 44100 44100
  expect seconds "$(soxi -D "$file" | xargs printf %.1f)" 40 240
  expect peak "$(level 'Pk lev dB' "$file")" -15 -2
  expect loudness "$(level 'RMS lev dB' "$file")" -24 -22
  expect seam-kink "$(seam "$file" | kink)" 0 1.5
  expect seam-hush "$(seam "$file" | hush)" -45 0
  echo
done

for name in "${effects[@]}"; do
  file=$assets/Effects/$name.wav
  [[ -s $file ]] || { faults+=("$file is missing"); continue; }
  printf '%-16s' "$name"
  expect rate "$(soxi -r "$file")" 44100 44100
  expect seconds "$(soxi -D "$file" | xargs printf %.2f)" 0.05 1.5
  expect peak "$(level 'Pk lev dB' "$file")" -20 -4
  expect loudness "$(level 'RMS Pk dB' "$file" pad 0.3 0.3)" -21 -19
  # An effect that does not start and end at rest clicks.
  expect edges "$(sox "$file" -t dat - | awk 'NR == 3 { first = $2 } { last = $2 }
    END { printf "%.4f", sqrt(first * first + last * last) }')" 0 0.002
  echo
done

if ((${#faults[@]} > 0)); then
  printf '%s\n' "${faults[@]}" >&2
  exit 1
fi
