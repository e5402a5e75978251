#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits the knots of ai/win_chance_calibration.h from a calibration run on standard input:

    vexlo-engine calibration --games 4000 --seed 1 --bins 40 \
        | scripts/fit-win-chance-calibration.py

Both chances (before the die, and of the chosen move) go through the one shown map, so their
tables by the network's chance are pooled bin by bin. Certain chances (the chosen move's wins
at 1, its losses at 0) stay at the map's corners, so bins that hold almost nothing else are left
out. A knot is a bin's mean chance and its share of wins; a sparse bin joins the next, and bins
that would break the rise are merged with their neighbours (pool adjacent violators), so the
map rises with the chance. Narrow bins follow the bend of the true map: with tenths the line
between two knots strays a point or two from it inside a tenth."""

import json
import sys

MIN_COUNT = 1000  # fewer chances are too noisy for a knot: a bin joins the next until it has them


def main():
    pooled = {}
    for line in sys.stdin:
        row = json.loads(line)
        if row.get("scale") != "network" or row["count"] == 0:
            continue
        if not 0.001 < row["predicted"] < 0.999:
            continue
        count, chance, wins = pooled.get(row["from"], (0, 0.0, 0.0))
        pooled[row["from"]] = (count + row["count"], chance + row["predicted"] * row["count"],
                               wins + row["observed"] * row["count"])
    gathered = []
    block = [0, 0.0, 0.0]
    for key in sorted(pooled):
        block = [a + b for a, b in zip(block, pooled[key])]
        if block[0] >= MIN_COUNT:
            gathered.append(block)
            block = [0, 0.0, 0.0]
    if block[0] > 0:
        gathered[-1] = [a + b for a, b in zip(gathered[-1], block)]
    blocks = []
    for block in gathered:
        blocks.append(block)
        while len(blocks) > 1 and blocks[-2][2] / blocks[-2][0] >= blocks[-1][2] / blocks[-1][0]:
            last = blocks.pop()
            for i in range(3):
                blocks[-1][i] += last[i]
    knots = [(chance / count, wins / count) for count, chance, wins in blocks]
    print(f"constexpr ChanceCalibration<{len(knots)}> WIN_CHANCE_CALIBRATION{{{{")
    for network, shown in knots:
        print(f"    {{{network:.4f}f, {shown:.4f}f}},")
    print("}};")


if __name__ == "__main__":
    main()
