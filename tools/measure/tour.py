#!/usr/bin/env python3
"""Follows the memory of the game along a tour of every menu and a fight in each arena, drawn in a window.

Runs build/inkfist-drive --window under the X display in $DISPLAY (start one with `Xvfb :N -screen 0 1280x720x24`
for software GL), or with --undrawn as the driver alone. It prints the memory held after each stop and the most
held at any time, in MiB, from the kernel's account of the process.

    DISPLAY=:81 tools/measure/tour.py [--build build] [--rounds 3] [--undrawn]

A measurement, not a test: nothing here passes or fails.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

SCREENS = ["GameModeMenu", "ChooseFighter", "ShopMenu", "IAPStoreMenu", "CasinoMenu", "StoryModeMenu_New",
           "TournamentMenu", "Popup/DailyGiftPopup", "Popup/DailyTaskPopup", "Popup/SettingPopup"]
FIGHTS = 12


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=3, help="times round the whole tour")
    parser.add_argument("--undrawn", action="store_true", help="run the driver with no window")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    stops, commands = [], ["returning", "wait 3"]
    for round in range(options.rounds):
        for screen in SCREENS:
            commands += [f"open {screen}", "wait 3", "memory"]
            stops.append(f"round {round + 1}: {screen}")
            commands += ["back", "wait 1"]
        for fight in range(FIGHTS):
            p1, p2 = (fight * 5 + round) % 32, (fight * 11 + 7 + round) % 32
            commands += [f"battle VERSUS {p1} {p2}", "set p1.ki 100", "set p2.ki 100", "fight 20", "wait 6",
                         "state", "memory"]
            stops.append(f"round {round + 1}: fight {p1} v {p2}")
        commands += ["open MainMenu", "wait 3", "memory"]
        stops.append(f"round {round + 1}: main menu")

    with tempfile.TemporaryDirectory() as data:
        driver = [str(Path(options.build) / "inkfist-drive"), "--data-dir", data, "--seed", str(options.seed)]
        if not options.undrawn:
            driver.append("--window")
        done = subprocess.run(driver, input="\n".join(commands) + "\n", capture_output=True, text=True)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if len(answers) != len(commands):
        sys.exit(f"only {len(answers)} of {len(commands)} commands were answered: {done.stderr[-800:]}")
    failed = [(commands[i], a["error"]) for i, a in enumerate(answers) if not a["ok"]]
    for command, error in failed:
        print(f"failed: {command}: {error}", file=sys.stderr)

    memories = [a for c, a in zip(commands, answers) if c == "memory"]
    arenas = [(a.get("battle") or {}).get("arena") for c, a in zip(commands, answers) if c == "state"]
    arena_of_fight = iter(arenas)
    for stop, memory in zip(stops, memories):
        where = f" in {next(arena_of_fight)}" if "fight" in stop else ""
        print(f"{stop + where:<40} now {memory['nowMiB']:>6}  most {memory['peakMiB']:>6}  "
              f"heap in use {memory.get('heapInUseMiB', '?'):>6}  textures {memory['texturesMiB']:>5}")
    print(f"arenas: {sorted(set(str(a) for a in arenas))}; most held: {max(m['peakMiB'] for m in memories)} MiB")


if __name__ == "__main__":
    main()
