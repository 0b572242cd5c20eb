#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing, then configures and builds.
# Usage: scripts/setup.sh [release|test]   (test = sanitizers on, tests built)
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
          libyaml-cpp-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
          libssl-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$kind" in
  release)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHING_TESTS=OFF -DFISHING_BENCH=ON >/dev/null
    cmake --build build/release -j "$jobs"
    ;;
  test)
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFISHING_SANITIZE=ON -DFISHING_TESTS=ON -DFISHING_BENCH=OFF >/dev/null
    cmake --build build/test -j "$jobs"
    ;;
  *) echo "setup: unknown build kind '$kind' (release or test)" >&2; exit 2 ;;
esac
