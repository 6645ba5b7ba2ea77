#!/usr/bin/env bash
# on_x_server.sh COMMAND...: runs COMMAND on an X server of its own (Xvfb),
# for the tests that need what only a real display does. Xvfb picks a free
# display itself, so tests of other build trees may run at the same time.
set -euo pipefail
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
command=
# Whatever ends this script (the command's end, or CTest's timeout or Ctrl+C
# killing it) takes the command and the X server with it.
finish() {
    [ -z "$command" ] || kill "$command" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
read -r display <"$dir/display" || { cat "$dir/xvfb.log" >&2; exit 1; }
# In the background, so that a signal reaches the traps at once rather than
# when the command ends.
DISPLAY=:$display QT_QPA_PLATFORM=xcb "$@" <&0 &
command=$!
wait "$command"
