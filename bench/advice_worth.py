#!/usr/bin/env python3
"""What the captain's advice is worth: one-player matches on random pairings, each played twice
from the same clock and seed, once with the home (human) side following the advice before every
ball and once leaving its boxes alone. Prints both win shares (a tie is no win) and the 95%
interval of their difference, worked from the matches' paired differences.

  bench/advice_worth.py build/src/sim/tidewick-sim assets/squads [matches] [play-outs] [jobs]

Each run of the simulator is held to one processor (taskset), so `jobs` processors are used.
"""
import concurrent.futures
import math
import random
import subprocess
import sys

TEAMS = ["Australia", "Bangladesh", "Canada", "Denmark", "England", "Holland", "India",
         "Ireland", "Kenya", "Namibia", "Nepal", "New Zealand", "Pakistan", "Scotland",
         "South Africa", "Sri Lanka", "UAE", "USA", "West Indies", "Zimbabwe"]


def home_won(sim, squads, plan, follow, play_outs, cpu):
    home, away, bat_first, clock, seed = plan
    command = ["taskset", "-c", str(cpu), sim, "--data", squads, "--players", "1",
               "--home", home, "--away", away, "--bat-first", bat_first,
               "--clock", str(clock), "--seed", str(seed), "--jitter-ms", "997"]
    if follow:
        command += ["--follow-advice", "--play-outs", str(play_outs)]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    first = out.splitlines()[0].split()
    return int(first[first.index("home-wins") + 1])


def main():
    sim, squads = sys.argv[1], sys.argv[2]
    matches = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    play_outs = int(sys.argv[4]) if len(sys.argv) > 4 else 6000
    jobs = int(sys.argv[5]) if len(sys.argv) > 5 else 2
    draw = random.Random(37)
    plans = []
    for _ in range(matches):
        home, away = draw.sample(TEAMS, 2)
        plans.append((home, away, draw.choice(["home", "away"]), draw.randrange(86_400_000),
                      draw.randrange(2**32)))
    cpus = sorted(__import__("os").sched_getaffinity(0))[:jobs]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        def both(item):
            index, plan = item
            cpu = cpus[index % len(cpus)]
            return (home_won(sim, squads, plan, False, play_outs, cpu),
                    home_won(sim, squads, plan, True, play_outs, cpu))
        results = list(pool.map(both, enumerate(plans)))
    n = len(results)
    plain = sum(r[0] for r in results) / n
    followed = sum(r[1] for r in results) / n
    diffs = [r[1] - r[0] for r in results]
    mean = sum(diffs) / n
    sd = math.sqrt(sum((d - mean) ** 2 for d in diffs) / (n - 1))
    half = 1.96 * sd / math.sqrt(n)
    print(f"matches {n} play-outs {play_outs}")
    print(f"without advice: home (human) win share {100 * plain:.1f}%")
    print(f"following advice: home (human) win share {100 * followed:.1f}%")
    print(f"difference {100 * mean:+.1f} points, 95% interval "
          f"{100 * (mean - half):+.1f} to {100 * (mean + half):+.1f}")
    changed = sum(1 for d in diffs if d != 0)
    print(f"matches whose result the advice changed: {changed}")


main()
