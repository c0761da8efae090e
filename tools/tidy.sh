#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy:  tidy.sh [FILE or FOLDER]...
# With no argument it reads every source file, at about ten seconds of a core each.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "$0")")")
(($# > 0)) || set -- "$root"/{src,tools,tests}

if ! command -v clang-tidy >/dev/null; then
  echo "clang-tidy is missing: apt-get install clang-tidy" >&2
  exit 1
fi
if ! grep -qs '/tests/' "$root/build/compile_commands.json"; then
  echo "The build is not set up with its tests yet: run ./check first." >&2
  exit 1
fi

# clang cannot read the precompiled headers that GCC made, so it gets the commands without them.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E 's/ -(fpch-preprocess|Winvalid-pch|include [^ ]*cmake_pch\.hxx)//g' \
  "$root/build/compile_commands.json" >"$commands/compile_commands.json"

find "$@" -name '*.cpp' -print0 |
  xargs -0 -r -n 1 -P "$("$root/tools/build_jobs.sh")" clang-tidy --quiet -p "$commands" 2>&1 |
  sed -E '/^[0-9]+ warnings? generated\.$/d'
