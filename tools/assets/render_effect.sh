#!/usr/bin/env bash
# Renders one sound effect:  render_effect.sh RECIPE.sfx OUTPUT.wav
#
# A recipe strikes one note a line; '#' at the start of a line makes it a comment:
#   START  LENGTH  TIMBRE  PITCH  LEVEL
# Times are seconds and the level is decibels against the other notes. A pitch is a note (F#5), or
# a glide in hertz (300/500).
set -euo pipefail
export LC_ALL=C

readonly rate=44100 loudness_db=-20
# The partials of each timbre, as frequency ratio:amplitude:share of the note's length.
declare -rA timbres=(
  [drop]="1:1:1 2:0.12:0.5"
  [wood]="1:1:1 3.93:0.25:0.35 9.2:0.04:0.15"
  [bell]="1:1:1 2:0.3:0.7 3:0.1:0.45 4.2:0.05:0.25"
  [coin]="1:1:1 2.76:0.16:0.5 5.4:0.04:0.25"
  [horn]="1:1:1 2:0.55:1 3:0.3:0.85 4:0.14:0.7 5:0.06:0.5"
)
recipe=$1
output=$2

fail() { echo "$recipe: $1" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# partial PITCH LENGTH RATIO:AMPLITUDE:SHARE prints its frequency, amplitude, length and decay.
partial() {
  awk -v pitch="$1" -v seconds="$2" -v partial="$3" 'BEGIN {
    split(partial, p, ":")
    if (split(pitch, glide, "/") == 2) {
      frequency = glide[1] * p[1] "/" glide[2] * p[1]
    } else {
      semitone = index("C D EF G A B", substr(pitch, 1, 1)) - 1 + (pitch ~ /#/)
      frequency = p[1] * 440 * 2 ^ ((semitone - 9) / 12 + substr(pitch, length(pitch)) - 4)
    }
    print frequency, p[2] / 8, seconds * p[3], seconds * p[3] - 0.005
  }'
}

layers=()
while read -r start length timbre pitch level; do
  [[ -v timbres[$timbre] ]] || fail "unknown timbre '$timbre'"
  [[ $pitch =~ ^([A-G]#?[0-9]|[0-9]+/[0-9]+)$ ]] || fail "unknown pitch '$pitch'"
  for shape in ${timbres[$timbre]}; do
    read -r frequency amplitude seconds decay < <(partial "$pitch" "$length" "$shape")
    layer=$work/${#layers[@]}.wav
    # Two straight fades make a curved decay, like that of something struck.
    sox -V1 -r $rate -n -c 1 "$layer" synth "$seconds" sine "$frequency" \
      fade t 0.004 "$seconds" "$decay" fade t 0 "$seconds" "$decay" gain "$level" pad "$start"
    layers+=(-v "$amplitude" "$layer")
  done
done < <(grep -vE '^\s*(#|$)' "$recipe")
((${#layers[@]} > 0)) || fail "no notes"

sox -V1 -m "${layers[@]}" "$work/mix.wav" pad 0 0.08 reverb 18 60 35 0 lowpass 8000 fade h 0 -0 0.06

# Effects differ too much in length to compare averages: each is levelled by its loudest moment.
gain=$(sox "$work/mix.wav" -n pad 0.3 0.3 stats 2>&1 |
  awk -v target=$loudness_db '/^RMS Pk dB/ { print target - $4 }')
mkdir -p "$(dirname "$output")"
sox -V1 -D "$work/mix.wav" -b 16 "$output" gain "$gain"
