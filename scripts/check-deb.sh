#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built Debian package on this machine, runs the installed programs (the version,
# the engine's bench, one start of the window on a private display), and removes the package.
# Run as root.
#
#   scripts/check-deb.sh DEB_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
if [ "$(id -u)" -ne 0 ]; then
    echo "check-deb.sh installs a package: run it as root" >&2
    exit 1
fi
if dpkg-query -W -f='${Status}' vexlo 2>/dev/null | grep -q 'install ok installed'; then
    echo "check-deb.sh: vexlo is installed already; it is left alone" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
cleanup() { apt-get purge -y -qq vexlo >/dev/null 2>&1 || true; }
trap cleanup EXIT
apt-get install -y -qq --no-install-recommends "$deb" >/dev/null

# The installed paths, not the build's.
version=$(/usr/games/vexlo --version)
echo "installed: $version"
/usr/games/vexlo-engine bench | tail -n 1
for pattern in '^/usr/share/vexlo/vexlo\.html$' '^/usr/share/man/man6/vexlo\.6\.gz$' \
    '^/usr/share/applications/[^/]+\.desktop$' '^/usr/share/metainfo/[^/]+\.metainfo\.xml$'; do
    dpkg -L vexlo | grep -Eq "$pattern" || {
        echo "check-deb.sh: the package installs nothing like $pattern" >&2
        exit 1
    }
done

# One start of the window: it shows, Exit (Ctrl+Q) with no game closes it, and it ends with 0.
"$here/tests/with_display.sh" --wm bash -c '
    /usr/games/vexlo & program=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vexlo$" | head -n 1)
    if [ -z "$window" ]; then
        echo "check-deb.sh: the window did not show" >&2
        kill "$program"
        exit 1
    fi
    xdotool windowactivate --sync "$window" key ctrl+q
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "check-deb.sh: the window did not close on Exit" >&2
        kill "$program"
        exit 1
    fi
    wait "$program"
    echo "the installed window started and closed"
'

apt-get purge -y -qq vexlo >/dev/null
trap - EXIT
if [ -e /usr/games/vexlo ]; then
    echo "check-deb.sh: /usr/games/vexlo is still there after removal" >&2
    exit 1
fi
echo "removed again"
