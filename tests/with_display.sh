#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a private virtual X display, with or without a window manager, and ends
# both afterwards; the program's exit status is the script's. Where Xvfb, xprop or (with --wm)
# openbox is not installed it exits with 77, which ctest reports as a skipped test.
#
#   with_display.sh [--wm] [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]
set -euo pipefail

wm=0
screen=1024x768
while [[ $# -gt 0 ]]; do
    case "$1" in
    --wm) wm=1; shift ;;
    --screen) screen="$2"; shift 2 ;;
    *) break ;;
    esac
done
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [--wm] [--screen WIDTHxHEIGHT] PROGRAM [ARGS...]" >&2
    exit 2
fi
tools=(Xvfb xprop)
[[ $wm -eq 1 ]] && tools+=(openbox)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "with_display.sh: $tool is not installed: skipped"
        exit 77
    fi
done

scratch=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s "$scratch/display" ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -s "$scratch/display" ]]; then
    echo "with_display.sh: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$scratch/display")"

if [[ $wm -eq 1 ]]; then
    # An empty configuration directory: openbox's defaults, not the machine's settings.
    XDG_CONFIG_HOME="$scratch/config" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    wm_pid=$!
    # The window manager is in charge once it names itself on the root window.
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            break
        fi
        sleep 0.05
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "with_display.sh: openbox did not start" >&2
        cat "$scratch/openbox.log" >&2
        exit 1
    fi
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
