# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts: a private Xvfb on a free display, ended by its PID only, since
# other people's X servers run on this machine too.
#   start_xvfb    sets DISPLAY and XVFB_PID
#   stop_xvfb

start_xvfb() {
    local attempt n deadline
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        n=$((200 + RANDOM % 700))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -br -nolisten tcp -dpi 96 -screen 0 1280x1024x24 >/dev/null 2>&1 &
        XVFB_PID=$!
        deadline=$((SECONDS + 15))
        while [ $SECONDS -lt $deadline ] && kill -0 "$XVFB_PID" 2>/dev/null; do
            if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.05
        done
        # Lost a race for that display, or the server would not start: try another.
        stop_xvfb
    done
    echo "could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
}
