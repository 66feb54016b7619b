# Sourced by the test scripts, and before running a benchmark by hand. The
# embedded browser (Chromium) refuses to start as root unless its sandbox is
# switched off, and the tests' platforms have no GPU to use. Sourcing it again
# adds nothing twice.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
case " ${QTWEBENGINE_CHROMIUM_FLAGS:-} " in
  *" --disable-gpu "*) ;;
  *) export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu" ;;
esac
