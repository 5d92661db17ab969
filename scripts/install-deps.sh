#!/usr/bin/env bash
# Installs the Debian packages Meadowstep needs to build, test and run.
# Quiet and quick when everything is already there; refreshes the package lists only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfluidsynth-dev fluid-soundfont-gm
  libgl1-mesa-dev libglm-dev
  nlohmann-json3-dev libssl-dev libpng-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev
  fonts-dejavu-core fonts-thai-tlwg fonts-droid-fallback fonts-nanum
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openssl openbox xdotool x11-utils imagemagick
  help2man file desktop-file-utils appstream
)
# Only `make fuzz` needs clang (libFuzzer and its sanitizer runtimes come with it).
if [ "${1:-}" = "fuzz" ]; then PACKAGES+=(clang llvm); fi
# Only the browser build needs Emscripten and the source packages' tools; its test, the system's chromium and a
# node for the automation library (a node already on the machine is used as it is).
if [ "${1:-}" = "web" ] || [ "${1:-}" = "web-test" ]; then PACKAGES+=(emscripten dpkg-dev python3); fi
if [ "${1:-}" = "web-test" ]; then
  PACKAGES+=(chromium)
  command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
