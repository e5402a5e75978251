#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs desktop_screen_reader_test.py on the program in a private D-Bus session (where the
# accessibility bus and its registry start on demand, and end with it), on a private display
# with a window manager, with the system's Python, which has pyatspi.
#
#   desktop_screen_reader_test.sh PROGRAM
#   desktop_screen_reader_test.sh --speech PROGRAM GAME_FILE
#
# With --speech it runs desktop_speech_test.py under Orca instead. Exits with 77, a skipped test
# for ctest, where a tool it needs (Orca too, with --speech) is not installed.
set -euo pipefail
here=$(dirname "$0")
script=desktop_screen_reader_test.py
if [[ "${1:-}" == --speech ]]; then
    shift
    script=desktop_speech_test.py
    if ! command -v orca >/dev/null; then
        echo "desktop_screen_reader_test.sh: orca is not installed: skipped"
        exit 77
    fi
    # Orca refuses to start beside another Orca of the same user, wherever that one runs.
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "desktop_screen_reader_test.sh: another Orca runs for this user: skipped"
        exit 77
    fi
fi
for tool in dbus-run-session dbus-daemon xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "desktop_screen_reader_test.sh: $tool is not installed: skipped"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "desktop_screen_reader_test.sh: python3-pyatspi is not installed: skipped"
    exit 77
fi
# The session bus starts the accessibility bus from the service file at-spi2-core installs.
if [[ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]]; then
    echo "desktop_screen_reader_test.sh: at-spi2-core is not installed: skipped"
    exit 77
fi
# The accessibility bus puts its socket in the runtime folder: one of its own for each run, so
# runs side by side each find their own bus.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$here/with_display.sh" --wm /usr/bin/python3 \
    "$here/$script" "$@" || status=$?
exit "$status"
