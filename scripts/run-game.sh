#!/usr/bin/env bash
# Installs what is missing, builds and runs the game; every argument goes to `fishing`.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/app/fishing "$@"
