#!/usr/bin/env bash
# Renders one tune as a seamless loop:  render_music.sh TUNE.abc OUTPUT.ogg
#
# A tune keeps one tempo throughout. FARSHORE_SOUNDFONT names another General MIDI sound font.
set -euo pipefail
export LC_ALL=C

readonly rate=44100 loudness_db=-23 tail_seconds=4
readonly soundfont=${FARSHORE_SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
tune=$1
output=$2

fail() { echo "$tune: $1" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi reports a bar of the wrong length, and worse, without failing.
report=$(abc2midi "$tune" -o "$work/tune.mid" 2>&1) || fail "$report"
if grep -qiE 'error|warning' <<<"$report"; then fail "$report"; fi

# The loop ends with the last note, rounded to a whole quaver since notes are let go early.
loop=$(mftext "$work/tune.mid" | awk -F'[= ]+' -v rate=$rate '
  /^Header/ { quaver = $NF / 2 }
  /Tempo/ { quaver_seconds = $NF / 2e6 }
  /Note off/ && $2 > end { end = $2 }
  END { printf "%.0f", int(end / quaver + 0.5) * quaver_seconds * rate }')

[[ -r $soundfont ]] || fail "cannot read the sound font $soundfont"
report=$(fluidsynth -niq -r $rate -g 0.5 -O float -T raw -F "$work/take.f32" -o synth.chorus.active=0 \
  -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 \
  -o synth.reverb.level=0.7 "$soundfont" "$work/tune.mid" 2>&1) || fail "$report"

# What still rings after the last bar is laid over the first, as it would be heard in a repeat.
sox -V1 -r $rate -c 2 "$work/take.f32" "$work/take.wav" highpass 35 treble -2 6000 pad 0 $tail_seconds
sox -V1 "$work/take.wav" "$work/tail.wav" trim "${loop}s" $tail_seconds fade t 0 -0 2
sox -V1 -m -v 1 "$work/take.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${loop}s"

gain=$(sox "$work/loop.wav" -n stats 2>&1 |
  awk -v target=$loudness_db '/^RMS lev dB/ { print target - $4 }')
mkdir -p "$(dirname "$output")"
sox -V1 -R "$work/loop.wav" -C 7 --comment "" "$work/loop.ogg" gain "$gain"
mv "$work/loop.ogg" "$output"
