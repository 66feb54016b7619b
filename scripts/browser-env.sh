# Sourced by the test script. The embedded browser (Chromium) refuses
# to start as root unless its sandbox is switched off, and under a virtual X
# server it has no GPU to use.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
