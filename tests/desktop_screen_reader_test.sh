#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs desktop_screen_reader_test.py on the program in a private D-Bus session (where the
# accessibility bus and its registry start on demand, and end with it), on a private display
# with a window manager, with the system's Python, which has pyatspi.
#
#   desktop_screen_reader_test.sh PROGRAM
#   desktop_screen_reader_test.sh --speech PROGRAM GAME_FILE
#
# With --speech it runs desktop_speech_test.py under Orca instead, and exits 77 (skipped) where
# Orca is not installed.
set -euo pipefail
here=$(dirname "$0")
script=desktop_screen_reader_test.py
if [[ "${1:-}" == --speech ]]; then
    shift
    script=desktop_speech_test.py
    if ! command -v orca >/dev/null; then
        echo "desktop_screen_reader_test.sh: orca is not installed: skipped" >&2
        exit 77
    fi
fi
for tool in dbus-run-session xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "desktop_screen_reader_test.sh: $tool is not installed" >&2
        exit 1
    fi
done
# The accessibility bus puts its socket in the runtime folder: one of its own for each run, so
# runs side by side each find their own bus.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$here/with_display.sh" --wm /usr/bin/python3 \
    "$here/$script" "$@" || status=$?
exit "$status"
