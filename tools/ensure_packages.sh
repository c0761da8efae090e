#!/usr/bin/env bash
# Installs the Debian packages that are missing:  ensure_packages.sh play|check
set -euo pipefail

readonly to_play=(
  g++ cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-noto-cjk
  libboost1.81-dev libboost-json1.81-dev libfmt-dev libssl-dev xdg-utils
  librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
)
readonly to_check=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format openssl git
  xvfb xdotool xauth x11-apps x11-utils xfonts-base imagemagick
)

case ${1-} in
  play) wanted=("${to_play[@]}") ;;
  check) wanted=("${to_play[@]}" "${to_check[@]}") ;;
  *) echo "usage: $0 play|check" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system; going on as if it had these: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
  grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi

echo "Installing: ${missing[*]}"
# One broken source must not stop an install that the others can serve.
"${apt[@]}" update || echo "Some package lists could not be refreshed; trying all the same." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
