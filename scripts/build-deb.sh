#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the tree (what git would check out, with the
# working changes) with no network, and checks it with lintian.
#
#   scripts/build-deb.sh OUT_DIR
# OUT_DIR gets the copy (OUT_DIR/vexlo), the .deb, the .buildinfo, the .changes and the logs.
# Missing build-dependencies are installed first when run as root (apt-get build-dep).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1

if ! dpkg-checkbuilddeps debian/control 2>/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        dpkg-checkbuilddeps debian/control || true
        echo "Install the build-dependencies above (sudo apt-get build-dep ./), then run again." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get build-dep -y -qq --no-install-recommends ./
fi

rm -rf "$out"
mkdir -p "$out/vexlo"
git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' _ |
    tar --null -T - -cf - | tar -C "$out/vexlo" -xf -
out=$(cd "$out" && pwd)

# No network for the build: a network namespace of its own, as root or as a mapped user.
if [ "$(id -u)" -eq 0 ]; then
    offline=(unshare --net)
else
    offline=(unshare --net --map-root-user)
fi
jobs=$(nproc)
start=$(date +%s)
(cd "$out/vexlo" && "${offline[@]}" dpkg-buildpackage -us -uc -b -j"$jobs") >"$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log"
    echo "build-deb.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
}
echo "built in $(($(date +%s) - start)) s: $(ls "$out"/*.deb)"
grep -E '^[0-9]+% tests passed|tests passed, ' "$out/build.log" || true

# Every tag lintian can show, the overridden ones too (O:, with their reasons), and a failure on
# any that is not overridden. (lintian's own --fail-on would count the overridden ones as well
# once they are shown.)
lintian -EvIL +pedantic --show-overrides "$out"/vexlo_*.changes | tee "$out/lintian.log"
if grep -Eq '^[EWIPX]: ' "$out/lintian.log"; then
    echo "build-deb.sh: lintian found the tags above" >&2
    exit 1
fi
echo "lintian: no tag beyond the overridden ones"
