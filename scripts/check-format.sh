#!/usr/bin/env bash
# Checks that every C++ source of the project is in the project's style
# (.clang-format at the root): clang-format reports each line it would change
# and the check fails. `bash scripts/check-format.sh --fix` rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run -Werror "${sources[@]}"
  echo "check-format: ${#sources[@]} files in the project's style"
fi
