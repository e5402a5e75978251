#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's order on a fresh checkout: `make run`'s configure, then `make test`, must run
# tests. A copy of the source tree (what git would check out, with the working changes) gets
# both commands; `make test` there builds only the board's tests to stay quick.
#
#   check_makefile.sh SOURCE_DIR SCRATCH_DIR
# Exit status 77 (skipped) where make, git or clang-format is missing.
set -euo pipefail

source_dir=$1
scratch=$2
for tool in make git clang-format ninja; do
    if ! command -v "$tool" >/dev/null; then
        echo "check_makefile.sh: $tool is not installed: skipped"
        exit 77
    fi
done
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    echo "check_makefile.sh: $source_dir is not a git checkout: skipped"
    exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' _) |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$scratch" -xf -
git -C "$scratch" init -q
git -C "$scratch" add -A

cd "$scratch"
make --no-print-directory run-configure ENSURE_PACKAGES=true >configure.log 2>&1 || {
    cat configure.log
    exit 1
}
status=0
make --no-print-directory test ENSURE_PACKAGES=true TEST_TARGETS=core_tests \
    CTEST_ARGS="-R ^Board\\." >test.log 2>&1 || status=$?
cat test.log
if [[ $status -ne 0 ]]; then
    echo "check_makefile.sh: make test failed ($status)"
    exit 1
fi
if ! grep -Eq '100% tests passed, 0 tests failed out of [1-9]' test.log; then
    echo "check_makefile.sh: make test ran no test"
    exit 1
fi
