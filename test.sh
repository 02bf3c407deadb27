#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. Arguments
# go to cmake (for example -DSOLITAIRE_SANITIZE=ON with BUILD_DIR set).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" "$@"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
