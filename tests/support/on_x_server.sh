#!/usr/bin/env bash
# on_x_server.sh COMMAND...: runs COMMAND on an X server of its own (Xvfb),
# for the tests that need what only a real display does. Xvfb picks a free
# display itself, so tests of other build trees may run at the same time.
set -euo pipefail
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
read -r display <"$dir/display" || { cat "$dir/xvfb.log" >&2; exit 1; }
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@"
