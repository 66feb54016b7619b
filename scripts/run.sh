#!/usr/bin/env bash
# Builds the program if needed and starts it in a per-user working directory
# that holds the preset database search.db; the preview page yulan.html is
# written there too and removed when the window closes.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

bash "$repo/scripts/build.sh" >/dev/null

workdir="${XDG_DATA_HOME:-$HOME/.local/share}/searchbox-designer"
mkdir -p "$workdir"
install -m 644 "$repo/build/bin/search.db" "$workdir/search.db"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found. On a machine without one, run it under a virtual X server:" >&2
  echo "     xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi

source "$repo/scripts/browser-env.sh"
cd "$workdir"
exec "$repo/build/bin/SearchBox" "$@"
