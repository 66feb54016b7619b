#!/usr/bin/env bash
# Builds everything, checks that the C++ sources are in the project's style
# (scripts/check-format.sh), and runs every test: the normal suite, then the same
# tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test-sanitized.sh), then each fuzzing harness for 30 seconds
# (scripts/fuzz.sh). Compiler warnings are errors in all three builds.
# Arguments go to ctest (e.g. -L core). The tests need no display: the ones
# that drive real windows (browser views included) run on Qt's offscreen
# platform, which each test sets for itself.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh -DSEARCHBOX_WERROR=ON
bash scripts/check-format.sh
source scripts/browser-env.sh
(cd build && ctest --output-on-failure --timeout 300 --parallel "$(nproc)" "$@")
bash scripts/test-sanitized.sh "$@"
bash scripts/fuzz.sh 30
