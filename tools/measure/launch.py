#!/usr/bin/env python3
"""Times a returning player's launch of the game in a window, up to the main menu.

Makes a returning player's save with the driver, then starts build/inkfist on it under the X display in $DISPLAY
(start one with `Xvfb :N -screen 0 1280x720x24` for software GL), and times the launch until the game notes in
analytics.jsonl that the main menu is showing. With --picture FILE it then takes a picture of the display, to see
that the menu is what shows.

    DISPLAY=:81 tools/measure/launch.py [--build build] [--runs 5] [--picture menu.png]

A measurement, not a test: nothing here passes or fails.
"""
import argparse
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

PATIENCE = 20


def launch(build, save, picture):
    with tempfile.TemporaryDirectory() as data:
        shutil.copytree(save, data, dirs_exist_ok=True)
        analytics = Path(data) / "analytics.jsonl"
        menus_before = analytics.read_text().count('"event":"MENU"')
        start = time.monotonic()
        game = subprocess.Popen([str(Path(build) / "inkfist"), "--data-dir", data],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while time.monotonic() - start < PATIENCE:
                if analytics.read_text().count('"event":"MENU"') > menus_before:
                    seconds = time.monotonic() - start
                    if picture:
                        time.sleep(0.2)
                        subprocess.run(["import", "-window", "root", picture], check=True)
                    return seconds
                time.sleep(0.002)
            return None
        finally:
            game.terminate()
            game.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--picture", help="a PNG of the display once the menu shows")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as save:
        driver = [str(Path(options.build) / "inkfist-drive"), "--data-dir", save]
        subprocess.run(driver, input="returning\nwait 3\n", capture_output=True, text=True, check=True)
        times = [launch(options.build, save, options.picture if run == 0 else None) for run in range(options.runs)]
    shown = [t for t in times if t is not None]
    print("launches to the main menu, s:", " ".join(f"{t:.3f}" for t in shown),
          f"; median {statistics.median(shown):.3f}" if shown else "", f"; {len(times) - len(shown)} never got there")


if __name__ == "__main__":
    main()
