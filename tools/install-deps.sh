#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. The one list of them.
# Uses sudo when not root; installs only what is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git clang-format
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  # window, GL, audio
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libegl-mesa0 libgl1-mesa-dri libegl-dev libgles-dev
  # physics
  libbullet-dev
  # text
  libfreetype-dev fonts-wqy-microhei
  # data formats and services
  nlohmann-json3-dev libzip-dev libstb-dev libssl-dev libcurl4-openssl-dev libtinyobjloader-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
