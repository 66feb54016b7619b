#!/usr/bin/env bash
# Builds the program if needed and prints the search-box code of the default
# settings.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh >/dev/null
build/bin/searchbox-compose --defaults | build/bin/searchbox-compose -
