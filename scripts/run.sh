#!/usr/bin/env bash
# Builds the program if needed, then starts it through the same launcher that
# the installed program uses (build/bin/searchbox-designer): a per-user working
# directory that holds the preset database search.db, and the browser's
# settings where they are needed.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

bash "$repo/scripts/build.sh" >/dev/null
exec "$repo/build/bin/searchbox-designer" "$@"
