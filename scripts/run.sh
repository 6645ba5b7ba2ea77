#!/usr/bin/env bash
# Installs what is missing, builds Tavelin and starts it.
source "$(dirname "$0")/common.sh"

install_missing "${BUILD_PACKAGES[@]}"
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || install_missing xvfb xauth
configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$TOP/build-release/src/tavelin"
else
    echo "No display: running under a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$TOP/build-release/src/tavelin"
fi
