#!/usr/bin/env python3
"""Times fights as the game draws them in a window, and lists the pictures that a fight had to wait for.

Runs build/inkfist-drive --window under the X display in $DISPLAY (start one with `Xvfb :N -screen 0 1280x720x24`
for software GL). Each fight starts with both sides' KI full, so that both ultimates come out early, and each of
the 32 fighters fights once on either side. The arena is the game's own draw.

    DISPLAY=:81 tools/measure/fights.py [--build build] [--fights 32] [--seconds 15] [--seed 1] [--knockout]

With --knockout, each fight ends with a blow: after its seconds of fighting the second side is left 1 HP, and the
fight goes on until it is decided. The "blow" column is then the longest frame from there to the decision, and
"after" the longest of the six seconds that follow, with the result's popup.

These are measurements, and they depend on the machine and its load: nothing here passes or fails.
"""
import argparse
import json
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

FIGHTERS = 32


def run(build, seed, commands):
    """Feeds the driver its commands and gives its answers, one a command."""
    with tempfile.TemporaryDirectory() as data:
        driver = [str(Path(build) / "inkfist-drive"), "--window", "--data-dir", data, "--seed", str(seed)]
        done = subprocess.run(driver, input="\n".join(commands) + "\n", capture_output=True, text=True)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if done.returncode != 0:
        failed = [a for a in answers if not a.get("ok")]
        print(f"the driver exited {done.returncode}: {failed[:3]} {done.stderr[-500:]}", file=sys.stderr)
    return answers


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--fights", type=int, default=FIGHTERS)
    parser.add_argument("--first", type=int, default=0, help="the first fight of the 32 to run")
    parser.add_argument("--seconds", type=float, default=15, help="of fighting, after the battle has begun")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true", help="also list what was read as a battle opened and closed")
    parser.add_argument("--knockout", action="store_true", help="end each fight with a blow, and time that frame")
    options = parser.parse_args()

    pairs = [(i % FIGHTERS, (i * 7 + 3) % FIGHTERS) for i in range(options.first, options.first + options.fights)]
    commands = ["returning", "wait 2", "frames"]
    blow = ["set p2.hp 1", "fight 30", "frames"] if options.knockout else []
    per_fight = 9 + len(blow)
    for p1, p2 in pairs:
        commands += [f"battle VERSUS {p1} {p2}", "set p1.ki 100", "set p2.ki 100", "frames",
                     f"fight {options.seconds}", "frames"] + blow + ["state", "wait 6", "frames"]
    commands += ["memory"]
    answers = run(options.build, options.seed, commands)
    if len(answers) != len(commands):
        sys.exit(f"only {len(answers)} of {len(commands)} commands were answered")

    all_frames = []
    blows = []
    print(f"{'fight':>8} {'arena':>9} {'winner':>6} {'ult':>4} {'median':>7} {'p99':>6} {'longest':>8} {'>16.7':>6}"
          + (f" {'blow':>6} {'after':>6}" if options.knockout else "") + "  late pictures")
    for index, (p1, p2) in enumerate(pairs):
        mine = answers[3 + index * per_fight: 3 + (index + 1) * per_fight]
        opening, fight, frames = mine[3:6]
        state, _, ending = mine[-3:]
        if options.knockout:
            fight, knockout = mine[7], mine[8]
            blows.append((knockout.get("longestMs", 0), ending.get("longestMs", 0)))
        battle = state.get("battle") or {}
        ultimates = fight.get("ultimates", {})
        late = [name for name in frames["lateReads"]]
        print(f"{p1:>3}v{p2:<4} {str(battle.get('arena')):>9} {str(fight.get('winner')):>6} {ultimates.get('p1', 0):.0f}+{ultimates.get('p2', 0):.0f} "
              f"{frames.get('medianMs', 0):>7} {frames.get('p99Ms', 0):>6} {frames.get('longestMs', 0):>8} "
              f"{int(frames.get('over16_7ms', 0)):>6}"
              + (f" {blows[-1][0]:>6} {blows[-1][1]:>6}" if options.knockout else "") + f"  {', '.join(late) or '-'}")
        for part, answer in (("as the battle opened", opening), ("after the fight", ending)):
            if answer["lateReads"] and options.verbose:
                print(f"{'':>9}{part}: {', '.join(answer['lateReads'])}")
        all_frames.append(frames)

    count = sum(f["frames"] for f in all_frames)
    over = sum(f.get("over16_7ms", 0) for f in all_frames)
    late = sum(len(f["lateReads"]) for f in all_frames)
    print(f"{int(count)} fight frames; median of the fights' medians {statistics.median(f['medianMs'] for f in all_frames):.1f} ms, "
          f"{int(over)} over 16.7 ms, {late} pictures read late; memory {answers[-1]}")
    if blows:
        print(f"deciding blows: longest frame median {statistics.median(b for b, _ in blows):.2f} ms, "
              f"max {max(b for b, _ in blows):.1f} ms; after them median {statistics.median(a for _, a in blows):.2f} ms, "
              f"max {max(a for _, a in blows):.1f} ms")


if __name__ == "__main__":
    main()
