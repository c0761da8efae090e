#!/usr/bin/env bash
# The programs answer a wrong start with one clear line and a non-zero status.
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work

fail() { echo "FAILED: $*" >&2; exit 1; }

refuses() {
  local pattern=$1
  shift
  if "$@" >/dev/null 2>"$work/said" </dev/null; then fail "$* succeeded"; fi
  [[ $(wc -l <"$work/said") == 1 ]] || fail "$* did not say one line: $(cat "$work/said")"
  grep -qE "$pattern" "$work/said" || fail "$* said: $(cat "$work/said")"
}

[[ $("$build/bin/farshore" --help) == *--profile* ]] || fail "--help does not explain --profile"
[[ $("$build/bin/farshore" --version) =~ ^Farshore\ [0-9.]+$ ]] || fail "--version"
refuses 'unknown option --fast' "$build/bin/farshore" --fast
refuses 'needs a value' "$build/bin/farshore" --profile
refuses 'Cannot open a window' "$build/bin/farshore" --profile "$work/profile"

mkdir "$work/bin"
cp "$build/bin/farshore" "$work/bin"
refuses 'asset folder .* is missing' "$work/bin/farshore" --profile "$work/profile"

cp -r "$build/assets/tables" "$work/tables"
sed -i '3s/\t[0-9][0-9]*/\tmany/' "$work/tables/StoreLv.tsv"
refuses 'StoreLv.tsv.*3.*districtNum' "$build/bin/playtest" --tables "$work/tables"

# The game itself says where, and touches no save. With nobody reading standard error it tries a
# box as well, which a run without a display does without.
mkdir -p "$work/game/bin" "$work/game/assets" "$work/saved"
cp "$build/bin/farshore" "$work/game/bin"
ln -s "$build"/assets/* "$work/game/assets"
rm "$work/game/assets/tables"
cp -r "$work/tables" "$work/game/assets/tables"
echo '{"kept":true}' >"$work/saved/UserData.es3"
refuses 'game/assets/tables/StoreLv.tsv, line 3, column districtNum: "many" is not a valid int$' \
  "$work/game/bin/farshore" --profile "$work/saved"
if "$work/game/bin/farshore" --profile "$work/saved" 2>/dev/null </dev/null; then
  fail "the game started with a broken table"
fi
[[ $(ls "$work/saved") == UserData.es3 && $(<"$work/saved/UserData.es3") == '{"kept":true}' ]] ||
  fail "a launch with a broken table changed the profile: $(ls "$work/saved")"

if echo 'tap Nothing' | "$build/bin/playtest" >"$work/answer" 2>/dev/null; then
  fail "playtest passed a script whose tap failed"
fi
grep -q '"ok":false' "$work/answer" || fail "playtest answered: $(cat "$work/answer")"

script=$'start\nmonkey 150\ndump'
first=$("$build/bin/playtest" --seed 7 <<<"$script" 2>/dev/null)
second=$("$build/bin/playtest" --seed 7 <<<"$script" 2>/dev/null)
[[ $first == "$second" ]] || fail "the same seed and script gave two different runs"
