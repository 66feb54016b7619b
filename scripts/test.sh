#!/usr/bin/env bash
# Builds everything and runs every test. The tests need no display: the ones
# that drive real windows (browser views included) run on Qt's offscreen
# platform, which each test sets for itself.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
source scripts/browser-env.sh
cd build
ctest --output-on-failure --timeout 300 "$@"
