#!/usr/bin/env bash
# Grabs every window as a person sees it, on a real X server with a window
# manager: scripts/grab.sh BUILD_DIR OUT_DIR [SCALE]. Needs xvfb and openbox.
set -euo pipefail
build=$1 out=$2 scale=${3:-1}
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null' EXIT
sleep 0.5
DISPLAY=$display openbox &
wm=$!
sleep 0.5
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$build/tools/tavelin_grab" "$out"
