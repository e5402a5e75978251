#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits the knots of ai/win_chance_calibration.h from a calibration run on standard input:

    vexlo-engine calibration --games 4000 --seed 1 | scripts/fit-win-chance-calibration.py

Both chances (before the die, and of the chosen move) go through the one shown map, so their
tables by the network's chance are pooled tenth by tenth. The chosen move's certain wins (a
chance of 1, won every time) stay at the map's corner and are left out. A knot is a tenth's mean
chance and its share of wins; tenths that would break the rise are merged with their neighbours
(pool adjacent violators), so the map rises with the chance."""

import json
import sys

MIN_COUNT = 100  # a tenth with fewer chances is too noisy to be a knot


def main():
    pooled = {}
    for line in sys.stdin:
        row = json.loads(line)
        if row.get("scale") != "network" or row["count"] == 0 or row["predicted"] > 0.999:
            continue
        count, chance, wins = pooled.get(row["from"], (0, 0.0, 0.0))
        pooled[row["from"]] = (count + row["count"], chance + row["predicted"] * row["count"],
                               wins + row["observed"] * row["count"])
    blocks = []
    for key in sorted(pooled):
        count, chance, wins = pooled[key]
        if count < MIN_COUNT:
            continue
        blocks.append([count, chance, wins])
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
