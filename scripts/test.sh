#!/usr/bin/env bash
# Builds everything and runs every test. The browser views need an X server,
# so the tests run under a virtual one (xvfb-run); the rest use Qt's offscreen
# platform, which each test sets for itself.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
source scripts/browser-env.sh
cd build
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure --timeout 300 "$@"
