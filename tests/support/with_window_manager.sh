#!/usr/bin/env bash
# with_window_manager.sh COMMAND...: runs COMMAND with openbox managing the
# windows of the X server in DISPLAY (run it under on_x_server.sh), for the
# tests of what a window manager decides: which window is active and which
# has the keyboard. Openbox reads the system's settings and none of the
# user's, so every run behaves alike.
set -euo pipefail
dir=$(mktemp -d)
XDG_CONFIG_HOME=$dir openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null; rm -rf "$dir"' EXIT
# Openbox names its check window on the root once it manages the screen.
for _ in $(seq 200); do
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && break
    kill -0 $wm 2>/dev/null || { cat "$dir/openbox.log" >&2; exit 1; }
    sleep 0.05
done
"$@"
