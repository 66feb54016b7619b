#!/usr/bin/env bash
# Builds every test with clang under AddressSanitizer and UndefinedBehavior-
# Sanitizer (no recovery: the first report fails the test) into
# build-sanitize/, and runs them. Arguments go to ctest (e.g. -L core).
#
# Two findings in the browser engine, outside the program, are set aside: its
# libraries leak at exit (suppressed by library name in scripts/lsan.supp; only
# the tests that start a window load them, and listing their test cases
# already starts the engine), and WebEngine's ~WebContentsAdapter deletes
# through a mismatched type (new_delete_type_mismatch=0, only for the tests
# that start a window: the gui label, and the installed program's start among
# the install tests). Once in five runs the engine crashed inside Qt's own
# widget code while it put its render widget into a view
# (QWidgetPrivate::reparentFocusWidgets, called from a WebEngine callback), so
# a window test that fails here gets one more run; a fault of the program
# fails both.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
generator=()
[ -f build-sanitize/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-sanitize "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEARCHBOX_SANITIZE=ON -DSEARCHBOX_WERROR=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"

source scripts/browser-env.sh
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd build-sanitize
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure --timeout 300 --parallel "$(nproc)" -LE 'gui|install' "$@"
ASAN_OPTIONS=detect_leaks=1:new_delete_type_mismatch=0 ctest --output-on-failure --timeout 300 --parallel "$(nproc)" --repeat until-pass:2 \
  -L 'gui|install' "$@"
