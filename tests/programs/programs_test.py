"""The built programs, run as a person runs them. Usage: programs_test.py BUILD_FOLDER [TEST]..."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
SHOWCASE = ["--assets", Path(__file__).resolve().parents[1] / "fixtures", "--scene", "Showcase"]
PATIENCE_SECONDS = 60

# Parts of the showcase at 1280 x 720, as ImageMagick geometries.
TITLE = "500x150+390+10"
FIGURE = "200x300+400+240"
SPARKS = "160x200+680+260"
LIST = "200x360+1050+40"
ATTACK_BUTTON = "140x140+1110+554"


def output(*command, **options):
    return subprocess.run(command, capture_output=True, check=True, **options).stdout


def pixels(picture, part):
    return output("convert", picture, "-crop", part, "-depth", "8", "rgb:-")


def listed(folder):
    """Each file's size and time, to see that nothing was written."""
    return {file: (file.stat().st_size, file.stat().st_mtime_ns) for file in folder.rglob("*") if file.is_file()}


def install(prefix):
    """An installed copy of the game there, and of the driver beside it, which finds the same content."""
    output("cmake", "--install", BUILD, "--prefix", prefix)
    shutil.copy(BUILD / "inkfist-drive", prefix / "bin")
    return prefix / "share" / "inkfist"


def differ(first, second):
    """Whether more than a trace of the pixels differ visibly."""
    return len(first) != len(second) or sum(abs(a - b) > 16 for a, b in zip(first, second)) > len(first) // 200


class ProgramTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.data = ["--data-dir", self.folder / "data"]
        # No display and no sound device, whatever this machine has.
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.env = {name: value for name, value in os.environ.items() if name not in hidden}
        self.env.update(ALSOFT_DRIVERS="none", XDG_RUNTIME_DIR=folder.name)

    def run_program(self, name, *arguments, commands=""):
        command = [BUILD / name, *arguments]
        return subprocess.run(command, input=commands, env=self.env, capture_output=True, text=True, check=False)


class WithoutDisplay(ProgramTest):
    def test_a_wrong_option_gives_the_usage_text(self):
        for arguments in (["--dance"], ["--size"], ["--size", "big"], ["--seed", "-1"]):
            with self.subTest(arguments):
                result = self.run_program("inkfist", *arguments)
                self.assertEqual(result.returncode, 2)
                self.assertIn("Usage: inkfist", result.stderr)

    def test_the_game_says_in_one_line_that_it_needs_a_display(self):
        if Path("/dev/dri").exists():
            self.skipTest("SDL may draw straight to this machine's screen")
        result = self.run_program("inkfist", *self.data)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Ainkfist: no display.*\n\Z")

    def test_a_second_copy_on_one_data_folder_is_turned_away_and_writes_nothing(self):
        first = subprocess.Popen([BUILD / "inkfist-drive", *self.data], env=self.env, text=True,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        first.stdin.write("wait 2\n")
        first.stdin.flush()
        self.assertTrue(json.loads(first.stdout.readline())["ok"])
        before = listed(self.folder / "data")
        for name in ("inkfist-drive", "inkfist"):
            with self.subTest(name):
                result = self.run_program(name, *self.data)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"already running with its data in {self.folder / 'data'}", result.stderr)
                self.assertEqual(listed(self.folder / "data"), before)
        first.communicate("")
        self.assertEqual(first.returncode, 0)
        self.assertEqual(self.run_program("inkfist-drive", *self.data, commands="wait 1\n").returncode, 0)

    def test_the_driver_answers_each_line_and_exits_with_1_after_a_failure(self):
        for commands, answers in (("wait 1\n\ntap Row20\n", [True, True]), ("tap Nothing\nwait 1\n", [False, True])):
            result = self.run_program("inkfist-drive", *self.data, *SHOWCASE, commands=commands)
            self.assertEqual([json.loads(line)["ok"] for line in result.stdout.splitlines()], answers)
            self.assertEqual(result.returncode, 0 if all(answers) else 1)


class Installed(ProgramTest):
    """An installed copy of the game, and of the driver beside it, which finds the same content."""

    @classmethod
    def setUpClass(cls):
        folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(folder.cleanup)
        cls.prefix = Path(folder.name)
        cls.content = install(cls.prefix)
        cls.shipped = json.loads((cls.content / "shipped.json").read_text())

    def test_the_list_names_every_installed_file_as_it_is(self):
        def entry(file):
            data = file.read_bytes()
            return {"size": len(data), **({"crc32": f"{zlib.crc32(data):08x}"} if file.suffix == ".json" else {})}
        installed = {str(file.relative_to(self.content)): entry(file)
                     for file in self.content.rglob("*") if file.is_file() and file.name != "shipped.json"}
        self.assertEqual(installed, self.shipped)
        self.assertEqual(self.run_program("bin/inkfist-drive", *self.data, commands="wait 1\n").returncode, 0)

    def test_a_missing_or_changed_file_stops_the_game_before_it_writes_anything_naming_that_file_alone(self):
        def same_size(text):
            return lambda path: path.write_bytes(text.ljust(path.stat().st_size))
        sizes_only = json.dumps({file: entry["size"] for file, entry in self.shipped.items()}).encode()
        advice = "some of the game's own files are missing or damaged; install it again"
        for file, damage, said in (
                ("UI/ShopMenu.json", Path.unlink, f"{advice}. Missing: UI/ShopMenu.json."),
                ("Art/Icons/Gold.png", lambda path: os.truncate(path, 100), None),
                ("Fonts/Body.ttf", lambda path: path.write_bytes(b"x"), None),
                ("Scenes/Battle.json", same_size(b"{}"), None),
                ("UI/Kit/Button.json", same_size(b"{}"), None),
                ("CharacterInfo/Mortar.json", same_size(b'{"extends": "UI/Kit/Panel"}'), None),
                ("Rig/Fighter/Body.json", same_size(b"The figure itself, and the outfits that skins extend."), None),
                # The list itself can never turn the check off.
                ("shipped.json", same_size(b"{}"), f"shipped.json is damaged: {advice}"),
                ("shipped.json", lambda path: path.write_bytes(sizes_only), f"shipped.json is damaged: {advice}")):
            said = said or f"{advice}. Cut or changed: {file}."
            path = self.content / file
            whole = path.read_bytes()
            damage(path)
            try:
                for name in ("bin/inkfist-drive", "bin/inkfist"):
                    with self.subTest(file=file, program=name):
                        result = self.run_program(name, *self.data, commands="wait 1\n")
                        self.assertEqual(result.returncode, 1)
                        # One line, naming that file and no other.
                        self.assertEqual(result.stderr, f"{Path(name).name}: {said}\n")
                        self.assertFalse((self.folder / "data").exists())
            finally:
                path.write_bytes(whole)

    def run_program(self, name, *arguments, commands=""):
        return subprocess.run([self.prefix / name, *arguments], input=commands, env=self.env, capture_output=True,
                              text=True, check=False)


class InAWindow(ProgramTest):
    def start(self, *command, **options):
        process = subprocess.Popen(command, env=self.env, **options)
        self.addCleanup(process.communicate)
        self.addCleanup(process.terminate)
        return process

    def setUp(self):
        super().setUp()
        self.env["DISPLAY"] = self.server("-noreset")

    def server(self, *options):
        """The display of an X server of its own, started with those options."""
        server = self.start("Xvfb", "-displayfd", "1", *options, "-screen", "0", "1280x720x24", stdout=subprocess.PIPE)
        return ":" + server.stdout.readline().decode().strip()

    def xdotool(self, words):
        return output("xdotool", *words.split(), env=self.env, text=True, timeout=PATIENCE_SECONDS).strip()

    def screen(self, part):
        return output("import", "-window", "root", "-crop", part, "-depth", "8", "rgb:-", env=self.env)

    def expect(self, part, what, like=None, unlike=None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while differ(self.screen(part), like) if like else not differ(self.screen(part), unlike):
            self.assertLess(time.monotonic(), deadline, what)

    def driven(self, commands, *options):
        """The picture that the driver takes, with no display, after these commands, on a data folder of its own."""
        file = self.folder / "driven.png"
        data = ["--data-dir", self.folder / "driven"]
        result = self.run_program("inkfist-drive", *data, *SHOWCASE, *options, commands=f"{commands}\nshot {file}\n")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return file

    def test_the_window_shows_what_the_driver_draws_and_answers_the_mouse_and_keys(self):
        game = self.start(BUILD / "inkfist", *self.data, *SHOWCASE)
        at_rest = self.driven("wait 0.1")
        title, rows = pixels(at_rest, TITLE), pixels(at_rest, LIST)
        self.assertGreater(len(set(title)), 100, "the title is drawn")
        self.expect(TITLE, "the title shows", like=title)
        self.expect(LIST, "the list shows", like=rows)
        for part in (FIGURE, SPARKS):
            self.expect(part, "the figure and the sparks move", unlike=self.screen(part))

        window = self.xdotool("search --sync --name Inkfist")
        self.xdotool(f"windowfocus --sync {window} keydown j")
        self.expect(ATTACK_BUTTON, "J holds attack", like=pixels(self.driven("down ATK-Button\nwait 1"), ATTACK_BUTTON))
        held = self.screen(ATTACK_BUTTON)
        self.xdotool("keyup j")
        self.expect(ATTACK_BUTTON, "attack is let go", unlike=held)

        self.xdotool("mousemove 1150 360 mousedown 1 mousemove 1150 300 sleep 0.2 mousemove 1150 90")
        self.expect(LIST, "the mouse drags the list", unlike=rows)
        self.xdotool(f"mouseup 1 windowsize {window} 800 600 windowmove {window} 0 0")
        small_title = "400x120+200+10"
        self.expect(small_title, "it fits a new size", like=pixels(self.driven("wait 0.1", "--size", "800x600"), small_title))

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def test_a_game_that_cannot_start_says_why_in_a_box_until_it_is_read(self):
        first = self.start(BUILD / "inkfist-drive", *self.data, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        first.stdin.write("wait 1\n")
        first.stdin.flush()
        self.assertTrue(json.loads(first.stdout.readline())["ok"])
        # The box runs in a process of its own, which a failed test must end too.
        second = self.start(BUILD / "inkfist", *self.data, stderr=subprocess.PIPE, text=True, start_new_session=True)
        self.addCleanup(lambda: second.poll() is None and os.killpg(second.pid, signal.SIGKILL))
        box = self.named_window("Inkfist")
        time.sleep(1)
        self.assertIsNone(second.poll(), "the box waits for the player")
        self.xdotool(f"windowfocus --sync {box} key Return")
        self.assertEqual(second.wait(PATIENCE_SECONDS), 1)
        self.assertIn("already running", second.stderr.read())

    def test_a_broken_install_says_why_in_a_box_that_fits_the_screen(self):
        content = install(self.folder / "installed")
        shipped = json.loads((content / "shipped.json").read_text())
        longest = sorted(shipped, key=len, reverse=True)[:10]
        # Another screen's layout, laid over the content as the tests lay theirs, so that the screen's reader meets it.
        overlay = self.wrong_main_menu(content)
        damages = (
            (["--assets", overlay], lambda: None,
             "install it again. Damaged: UI/MainMenu.json. Detail: it holds a GameModeMenu, not a MainMenu"),
            ([], lambda: [(content / file).unlink() for file in longest],
             f"install it again. Missing: {', '.join(sorted(longest)[:8])} and 2 more."),
        )
        for arguments, damage, said in damages:
            damage()
            with self.subTest(said):
                log = self.folder / f"{len(said)}.log"
                with log.open("w") as stderr:
                    game = self.start(self.folder / "installed/bin/inkfist", *self.data, *arguments, stderr=stderr,
                                      start_new_session=True)
                try:
                    self.assertTrue(self.last_word(log).endswith(said))
                    box = self.named_window("Inkfist")
                    geometry = self.xdotool(f"getwindowgeometry {box}")
                    x, width = map(int, re.search(r"Position: (-?\d+),.*Geometry: (\d+)x", geometry, re.S).groups())
                    self.assertGreaterEqual(x, 0, geometry)
                    self.assertLessEqual(x + width, 1280, geometry)
                    self.xdotool(f"windowfocus --sync {box} key Return")
                    self.assertEqual(game.wait(PATIENCE_SECONDS), 1)
                finally:
                    # A game that went on would hold the data folder, and show its window, in the next case.
                    if game.poll() is None:
                        os.killpg(game.pid, signal.SIGKILL)
                        game.wait()

    def test_the_box_shows_once_the_window_has_closed_as_the_last_client_of_a_bare_server(self):
        # Such a server resets then, which drops a client that connects meanwhile; this one ends instead, every time.
        self.env["DISPLAY"] = self.server("-terminate")
        overlay = self.wrong_main_menu(install(self.folder / "installed"))
        log = self.folder / "game.log"
        with log.open("w") as stderr:
            game = self.start(self.folder / "installed/bin/inkfist", *self.data, "--assets", overlay, stderr=stderr,
                              start_new_session=True)
        self.addCleanup(lambda: game.poll() is None and os.killpg(game.pid, signal.SIGKILL))
        self.assertIn("Damaged: UI/MainMenu.json", self.last_word(log))
        box = self.named_window("Inkfist")
        time.sleep(1)
        self.assertIsNone(game.poll(), "the box waits for the player")
        self.xdotool(f"windowfocus --sync {box} key Return")
        self.assertEqual(game.wait(PATIENCE_SECONDS), 1)

    def wrong_main_menu(self, content):
        """A folder to lay over the content whose main menu is another screen's layout, which only its reader can tell."""
        overlay = self.folder / "overlay"
        (overlay / "UI").mkdir(parents=True, exist_ok=True)
        shutil.copy(content / "UI/GameModeMenu.json", overlay / "UI/MainMenu.json")
        return overlay

    def last_word(self, log):
        """The line that the game ends with on standard error, which it writes before it shows the box."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (words := re.search(r"^inkfist: (.*)\n", log.read_text(), re.M)):
            self.assertLess(time.monotonic(), deadline, "the game ends")
            time.sleep(0.1)
        return words[1]

    def named_window(self, name):
        """A window of that name. The search by name misses a box whose title is only in UTF-8, so each is asked."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            for window in self.xdotool("search --maxdepth 1 --classname .*").split():
                if subprocess.run(["xdotool", "getwindowname", window], env=self.env, capture_output=True,
                                  text=True).stdout.strip() == name:
                    return window
            time.sleep(0.1)
        self.fail(f"no window named {name}")

if __name__ == "__main__":
    unittest.main()
