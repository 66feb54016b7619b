#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/.
# Arguments are CMake options, e.g. -DSEARCHBOX_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
