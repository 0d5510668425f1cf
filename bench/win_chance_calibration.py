#!/usr/bin/env python3
"""Reads `tidewick-sim --log --win-chance` from stdin and prints how well the home side's chance
matched what happened: balls grouped by predicted chance in tenths, each group's mean prediction
beside the home side's observed win share (a tie is no win), and the Brier score over all balls.

A match ends at its result line, whose chance is certain: 100.0 when the home side won.
  tidewick-sim --data assets/squads --random --matches 2000 --jitter-ms 997 --log --win-chance \\
      | bench/win_chance_calibration.py
"""
import sys

RESULT_MARKS = (" win by ", "Match Tied")


def matches(lines):
    balls = []
    for line in lines:
        if not line.startswith("Ball "):
            continue
        parts = line.rstrip("\n").split("\t")
        if len(parts) < 3:
            sys.exit("a log line without its chance: " + line.strip())
        balls.append(float(parts[2]) / 100)
        if any(mark in parts[1] for mark in RESULT_MARKS):
            yield balls, balls[-1] == 1.0
            balls = []


def main():
    groups = [dict(balls=0, predicted=0.0, won=0, matches=set()) for _ in range(10)]
    brier = [0.0, 0]
    brier_open = [0.0, 0]
    played = 0
    for index, (chances, home_won) in enumerate(matches(sys.stdin)):
        played += 1
        outcome = 1.0 if home_won else 0.0
        for ball, p in enumerate(chances):
            group = groups[min(int(p * 10), 9)]
            group["balls"] += 1
            group["predicted"] += p
            group["won"] += home_won
            group["matches"].add(index)
            brier[0] += (p - outcome) ** 2
            brier[1] += 1
            if ball + 1 < len(chances):  # every ball before the one that decides
                brier_open[0] += (p - outcome) ** 2
                brier_open[1] += 1
    print(f"matches {played} balls {brier[1]}")
    print("group     balls  matches  predicted  observed  difference")
    for tenth, g in enumerate(groups):
        if g["balls"] == 0:
            continue
        predicted = 100 * g["predicted"] / g["balls"]
        observed = 100 * g["won"] / g["balls"]
        counted = "" if len(g["matches"]) >= 200 else "  (under 200 matches)"
        print(f"{tenth * 10:3d}-{tenth * 10 + 10:3d}% {g['balls']:7d} {len(g['matches']):8d}"
              f" {predicted:9.1f}% {observed:8.1f}% {observed - predicted:+9.1f}{counted}")
    print(f"brier {brier[0] / brier[1]:.4f} over all balls; "
          f"{brier_open[0] / brier_open[1]:.4f} without the deciding balls")


main()
