#!/usr/bin/env bash
# Photographs the main window in English and in Chinese under each WenQuanYi
# font on a virtual screen (Xvfb), for a person to look at: no text may be
# cut. The pictures land in build/screenshots/<language>-<font>.png.
#   bash scripts/screenshots.sh            (after a build)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
out="$repo/build/screenshots"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 2

for font in "WenQuanYi Micro Hei" "WenQuanYi Zen Hei"; do
  # The font the desktop gives every program, as a seller's system would.
  cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>$font</family></prefer></alias>
</fontconfig>
CONF
  for language in en zh_CN; do
    name="$language-${font// /}"
    DISPLAY="$display" FONTCONFIG_FILE="$work/fonts.conf" LANGUAGE="$language" LANG="$language.UTF-8" \
      QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" "$repo/build/bin/searchbox-designer" &
    app=$!
    sleep 8
    DISPLAY="$display" import -window root "$out/$name.png"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    echo "screenshots: $out/$name.png"
  done
done
