#!/usr/bin/env bash
# The game opens a real window, takes a real click and shows the result, also after a resize.
set -euo pipefail

build=$1
if [[ ${2-} != --on-display ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1440x1400x24' bash "$0" "$build" --on-display
fi

work=$(mktemp -d)
game=
broken=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null
      [[ -z $broken ]] || kill -KILL "$broken" 2>/dev/null
      rm -rf "$work"' EXIT
export LANG=en_US.UTF-8 LANGUAGE=en SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
# The system's X11 and D-Bus libraries keep what they allocate until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() { echo "FAILED: $*" >&2; cat "$work/log" >&2; exit 1; }

eventually() {
  local what=$1
  shift
  for _ in {1..150}; do
    if "$@" >/dev/null 2>&1; then return; fi
    sleep 0.2
  done
  fail "$what"
}

# Whether the window shows the picture, give or take a blinking caret.
shows() {
  xwd -silent -id "$window" | convert xwd:- "$work/window.png"
  local different
  different=$(compare -metric AE -fuzz 10% "$work/window.png" "$1" null: 2>&1 || true)
  ((different < 500))
}

# playtest says where the button is, and what the screen looks like before and after the tap.
"$build/bin/playtest" >"$work/answers" 2>"$work/log" <<SCRIPT
wait 2
dump
shot $work/before.png
tap LanguagePage/Japanese
wait 2
shot $work/after.png
SCRIPT
[[ $(<"$work/answers") =~ /Japanese\",\"text\":\"\",\"rect\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+) ]] ||
  fail "there is no Japanese button"
x=$((BASH_REMATCH[1] + BASH_REMATCH[3] / 2))
y=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2))

"$build/bin/farshore" --profile "$work/profile" 2>"$work/log" &
game=$!
eventually "no window opened" xdotool search --onlyvisible --name '^Farshore$'
window=$(xdotool search --onlyvisible --name '^Farshore$')
xdotool windowmove "$window" 0 0
eventually "the window does not show the language page" shows "$work/before.png"

if "$build/bin/farshore" --profile "$work/profile" 2>"$work/second"; then
  fail "a second copy ran on the same profile"
fi
grep -qi 'another copy' "$work/second" || fail "the second copy said: $(cat "$work/second")"

# At half the height and the same width, the game stands between two bars 180 pixels wide.
xdotool windowsize --sync "$window" 720 640
xdotool mousemove --window "$window" $((180 + x / 2)) $((y / 2)) click 1
eventually "the click did not choose Japanese" grep -q '"i_VevurLanguge": *2' "$work/profile/preferences.json"
xdotool windowsize --sync "$window" 720 1280
eventually "the window does not show the next page" shows "$work/after.png"

kill -TERM "$game"
wait "$game" || fail "the game did not close cleanly"
game=

# Started from the desktop, where nobody reads standard error, a game whose tables are broken says so
# in a box of its own, since it stops before it has a window.
mkdir -p "$work/broken/bin" "$work/broken/assets"
cp "$build/bin/farshore" "$work/broken/bin"
ln -s "$build"/assets/* "$work/broken/assets"
rm "$work/broken/assets/tables"
cp -r "$build/assets/tables" "$work/broken/assets/tables"
sed -i '3s/\t[0-9][0-9]*/\tmany/' "$work/broken/assets/tables/StoreLv.tsv"
"$work/broken/bin/farshore" --profile "$work/broken/profile" 2>/dev/null &
broken=$!
box_shows() { box=$(xwininfo -root -tree | awk '$2 == "\"Farshore\":" {print $1}') && [[ -n $box ]]; }
eventually "no box told of the broken table" box_shows
xdotool key --window "$box" Return
if wait "$broken"; then fail "the game went on with a broken table"; fi
broken=

# Asked for a video driver that shows nothing, as a test without a display is, it shows no box.
SDL_VIDEODRIVER=dummy "$work/broken/bin/farshore" --profile "$work/broken/profile" 2>/dev/null &
broken=$!
has_ended() { ! kill -0 "$broken"; }
eventually "a box waited for a player who is not there" has_ended
if wait "$broken"; then fail "the game went on with a broken table"; fi
broken=
