#!/usr/bin/env bash
# Checks of the installed program, run by CTest (label "install"):
#
#   install_test.sh install BUILD_DIR PREFIX   cmake --install into a fresh PREFIX
#   install_test.sh launcher PREFIX            the launcher's rules, with a stand-in program
#   install_test.sh program PREFIX VERSION     the installed launcher starts the real window
#   install_test.sh desktop-entry PREFIX       desktop-file-validate, no remark
#   install_test.sh metainfo PREFIX            appstreamcli validate --no-net
#   install_test.sh manpages PREFIX            every program's manual page renders cleanly
#   install_test.sh package BUILD_DIR          cpack -G DEB, then lintian: no error, no warning
set -euo pipefail

APP_ID=com.taobao.brellum.SearchBoxDesigner
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expect_eq() { # what actual expected
  [ "$2" == "$3" ] || fail "$1: got '$2', expected '$3'"
}

finish() {
  [ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
  echo "ok"
}

# A fresh folder, removed when the script ends.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

case_install() {
  local build="$1" prefix="$2"
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix"
  local f
  for f in bin/SearchBox bin/searchbox-compose bin/banner-convert bin/searchbox-designer; do
    [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
  done
  for f in share/searchbox-designer/search.db share/searchbox-designer/pages/index.html \
    "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$APP_ID.svg" share/doc/searchbox-designer/copyright \
    share/doc/searchbox-designer/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  for f in searchbox_zh_CN.qm searchbox_en.qm; do
    [ -f "$prefix/share/searchbox-designer/translations/$f" ] || fail "translation $f is not installed"
  done
  # The installed tool finds its catalogue in the data folder beside its own.
  expect_eq "installed tool's message under zh_CN" \
    "$(echo '{"edtsousuogao": "15o"}' | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 \
      "$prefix/bin/searchbox-compose" 2>&1 >/dev/null)" "高度（edtsousuogao）：“15o”不是有效的整数。"
  finish
}

# ---------------------------------------------------------------------------
# The launcher, copied into a tree of its own beside a stand-in SearchBox that
# reports its working directory, its arguments and the browser's environment.
# A stand-in `id` decides whether the launcher believes it runs as root.

setup_stand_in() {
  local prefix="$1"
  tree="$scratch/tree"
  mkdir -p "$tree/bin" "$tree/share/searchbox-designer" "$scratch/fakebin"
  cp "$prefix/bin/searchbox-designer" "$tree/bin/"
  cat >"$tree/bin/SearchBox" <<'EOF'
#!/bin/bash
{
  echo "cwd=$PWD"
  printf 'arg=%s\n' "$@"
  echo "sandbox=${QTWEBENGINE_DISABLE_SANDBOX:-}"
  echo "flags=${QTWEBENGINE_CHROMIUM_FLAGS:-}"
} >"$REPORT"
EOF
  cat >"$scratch/fakebin/id" <<'EOF'
#!/bin/sh
[ "$1" = -u ] && echo "$FAKE_UID"
EOF
  chmod +x "$tree/bin/SearchBox" "$scratch/fakebin/id"
  installed_db="$tree/share/searchbox-designer/search.db"
  echo "release 1" >"$installed_db"
  touch -d "2024-01-01 12:00" "$installed_db"
  report="$scratch/report"
}

# Runs the launcher with a given environment and arguments:
#   launch [--xvfb] VAR=value... -- ARGS...
# The caller's display, XDG folders and browser settings do not reach it;
# --xvfb runs it on a virtual X server, as xvfb-run does.
launch() {
  local wrapper=() vars=()
  [ "$1" != --xvfb ] || { wrapper=(xvfb-run -a); shift; }
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  rm -f "$report"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME \
    -u QTWEBENGINE_DISABLE_SANDBOX -u QTWEBENGINE_CHROMIUM_FLAGS \
    PATH="$scratch/fakebin:$PATH" REPORT="$report" HOME="$scratch/home" FAKE_UID=1000 \
    "${vars[@]}" "${wrapper[@]}" "$tree/bin/searchbox-designer" "$@"
}

reported() { # the value of one line of the stand-in's report
  sed -n "s/^$1=//p" "$report" | paste -sd '|'
}

case_launcher() {
  setup_stand_in "$1"
  local work="$scratch/home/.local/share/searchbox-designer"

  # Working directory: the XDG data home, ~/.local/share when it is unset or
  # relative (invalid); created with the installed search.db, time kept.
  local xdg expected
  while IFS='|' read -r xdg expected; do
    rm -rf "$scratch/home" "$scratch/xdg"
    launch QT_QPA_PLATFORM=offscreen ${xdg:+XDG_DATA_HOME="$xdg"} --
    expect_eq "working directory (XDG_DATA_HOME='$xdg')" "$(reported cwd)" "$expected"
    cmp -s "$installed_db" "$expected/search.db" || fail "search.db not copied (XDG_DATA_HOME='$xdg')"
    [ "$installed_db" -nt "$expected/search.db" ] || [ "$expected/search.db" -nt "$installed_db" ] &&
      fail "the copy of search.db does not keep the installed file's time"
  done <<EOF
|$work
$scratch/xdg|$scratch/xdg/searchbox-designer
relative/data|$work
EOF

  # The seller's copy: left alone while it is as new as the installed one or
  # newer (changed by the seller), replaced by a newer installed one.
  local ino
  ino="$(stat -c %i "$work/search.db")"
  launch QT_QPA_PLATFORM=offscreen --
  expect_eq "unchanged copy is not copied again" "$(stat -c %i "$work/search.db")" "$ino"
  echo "seller's own" >"$work/search.db"
  launch QT_QPA_PLATFORM=offscreen --
  expect_eq "a newer copy of the seller's stays" "$(cat "$work/search.db")" "seller's own"
  echo "release 2" >"$installed_db"
  touch -d "+1 hour" "$installed_db"
  launch QT_QPA_PLATFORM=offscreen --
  expect_eq "a newer installed database replaces the copy" "$(cat "$work/search.db")" "release 2"
  [ -z "$(find "$work" -name '.search.db.*')" ] || fail "a temporary copy is left behind"

  # Arguments: every relative name becomes absolute, existing or not, since
  # the program runs in the working directory; options and a Qt option's
  # value pass unchanged. After "--" every argument is a name, "-x.json" too.
  mkdir -p "$scratch/designs"
  touch "$scratch/designs/my shop.json" "$scratch/designs/-x.json"
  (cd "$scratch/designs" && launch QT_QPA_PLATFORM=offscreen -- "my shop.json" /abs/other.json missing.json -style Fusion)
  expect_eq "arguments" "$(reported arg)" \
    "$scratch/designs/my shop.json|/abs/other.json|$scratch/designs/missing.json|-style|Fusion"
  (cd "$scratch/designs" && launch QT_QPA_PLATFORM=offscreen -- -reverse --style=Fusion -- -x.json -- sub/y.json)
  expect_eq "names after --" "$(reported arg)" \
    "-reverse|--style=Fusion|$scratch/designs/-x.json|$scratch/designs/--|$scratch/designs/sub/y.json"

  # The browser's settings, only where needed: the sandbox off for root, the
  # GPU off on a virtual X server; a desktop or the offscreen platform get
  # neither, and flags the caller gave are kept.
  local uid display flags sandbox_expected flags_expected
  while IFS='|' read -r uid display flags sandbox_expected flags_expected; do
    if [ "$display" = xvfb ]; then
      launch --xvfb FAKE_UID="$uid" ${flags:+QTWEBENGINE_CHROMIUM_FLAGS="$flags"} --
    else
      launch FAKE_UID="$uid" "$display" ${flags:+QTWEBENGINE_CHROMIUM_FLAGS="$flags"} --
    fi
    expect_eq "sandbox setting (uid $uid, $display)" "$(reported sandbox)" "$sandbox_expected"
    expect_eq "browser flags (uid $uid, $display, given '$flags')" "$(reported flags)" "$flags_expected"
  done <<'EOF'
0|QT_QPA_PLATFORM=offscreen||1|
1000|QT_QPA_PLATFORM=offscreen|||
1000|DISPLAY=:4242|||
1000|WAYLAND_DISPLAY=wayland-0|--lang=zh-CN||--lang=zh-CN
1000|xvfb|||--disable-gpu
0|xvfb|--lang=zh-CN|1|--lang=zh-CN --disable-gpu
1000|xvfb|--disable-gpu||--disable-gpu
EOF

  # No display at all: a hint instead of Qt's abort; --version needs none.
  local status=0 message
  message="$(launch -- 2>&1)" || status=$?
  expect_eq "status without a display" "$status" 1
  [[ "$message" == *"xvfb-run -a"* ]] || fail "no hint about xvfb-run: $message"
  [ ! -e "$report" ] || fail "the program was started without a display"
  launch -- --version
  expect_eq "--version without a display" "$(reported arg)" "--version"
  finish
}

# ---------------------------------------------------------------------------
# The real program through the installed launcher, with fresh HOME and XDG
# folders on Qt's offscreen platform: it quits once the start page is loaded.

case_program() {
  local prefix="$1" version="$2"
  local p
  for p in SearchBox searchbox-compose banner-convert; do
    expect_eq "$p --version" "$("$prefix/bin/$p" --version)" "$p $version"
  done
  mkdir -p "$scratch/home" "$scratch/runtime"
  expect_eq "searchbox-designer --version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_DATA_HOME="$scratch/data-version" \
      "$prefix/bin/searchbox-designer" --version)" \
    "SearchBox $version"
  chmod 700 "$scratch/runtime"
  local out status=0
  out="$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen SEARCHBOX_CHECK_START_PAGE=1 \
    "$prefix/bin/searchbox-designer")" || status=$?
  echo "$out"
  expect_eq "status" "$status" 0
  local page
  page="$(sed -n 's/^start page: //p' <<<"$out")"
  expect_eq "start page" "$page" "file://$prefix/share/searchbox-designer/pages/index.html"
  expect_eq "start page loaded" "$(sed -n 's/^loaded: //p' <<<"$out")" yes
  expect_eq "start page title" "$(sed -n 's/^title: //p' <<<"$out")" "Tarvisk 搜索框助手"
  expect_eq "window shown" "$(sed -n 's/^window shown: //p' <<<"$out")" yes
  cmp -s "$prefix/share/searchbox-designer/search.db" "$scratch/data/searchbox-designer/search.db" ||
    fail "the working directory has no copy of search.db"
  grep -q "版本 $version" "$prefix/share/searchbox-designer/pages/index.html" ||
    fail "the bundled page does not show version $version"
  finish
}

case_desktop_entry() {
  local out
  out="$(desktop-file-validate "$1/share/applications/$APP_ID.desktop" 2>&1)" || fail "desktop-file-validate failed"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  finish
}

case_metainfo() {
  appstreamcli validate --no-net "$1/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate failed"
  finish
}

# ---------------------------------------------------------------------------
# Manual pages: one for each program, rendered by man without a warning in a
# plain and a UTF-8 locale; every option a tool's --help names is in its page.

PROGRAMS=(searchbox-designer SearchBox searchbox-compose banner-convert)

case_manpages() {
  local prefix="$1" p page locale out
  for p in "${PROGRAMS[@]}"; do
    page="$prefix/share/man/man1/$p.1.gz"
    [ -f "$page" ] || { fail "no manual page for $p"; continue; }
    for locale in C C.UTF-8; do
      out="$(LC_ALL=$locale MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)"
      [ -z "$out" ] || fail "man -l $p.1.gz in the $locale locale: $out"
    done
    out="$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null)"
    [[ "$out" == *"EXIT STATUS"*"EXAMPLES"* ]] || fail "$p.1 has no exit statuses or examples"
  done
  local option
  for p in searchbox-compose banner-convert; do
    out="$(LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/man1/$p.1.gz" 2>/dev/null)"
    for option in $("$prefix/bin/$p" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
      grep -q -- "$option\b" <<<"$out" || fail "$p --help names $option, its manual page does not"
    done
  done
  finish
}

# The Debian package, built from BUILD_DIR into a scratch folder and checked
# by lintian (skipped, status 77, where lintian is not installed).
case_package() {
  local build="$1"
  command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
  local deb
  deb="$(echo "$scratch"/package/*.deb)"
  [ -f "$deb" ] || { fail "cpack made no package"; finish; }
  local report
  report="$(lintian --tag-display-limit 0 "$deb" 2>&1)" || true
  echo "$report"
  grep -E '^[EW]: ' <<<"$report" && fail "lintian reports errors or warnings"
  expect_eq "maintainer field" "$(dpkg-deb -f "$deb" Maintainer | grep -cE '^[^<>]+ <[^@<> ]+@[^@<> ]+>$')" 1
  finish
}

command="$1"
shift
case "$command" in
  install) case_install "$@" ;;
  launcher) case_launcher "$@" ;;
  program) case_program "$@" ;;
  desktop-entry) case_desktop_entry "$@" ;;
  metainfo) case_metainfo "$@" ;;
  manpages) case_manpages "$@" ;;
  package) case_package "$@" ;;
  *) echo "unknown check: $command" >&2; exit 2 ;;
esac
