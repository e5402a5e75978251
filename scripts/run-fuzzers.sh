#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a bounded time on a scratch copy of its seed corpus, so the committed
# corpus stays as it is. Any crash, leak, hang or sanitizer report fails the run.
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
for target in position_fuzz bmp_fuzz record_fuzz; do
  corpus=$(mktemp -d)
  cp -r "$root/fuzz/corpus/${target%_fuzz}/." "$corpus/"
  echo "fuzzing $target for $seconds s"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
  rm -rf "$corpus"
done
echo "fuzzing passed"
