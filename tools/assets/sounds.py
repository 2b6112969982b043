#!/usr/bin/env python3
"""Renders the recipes of a folder (*.sounds) to levelled audio files, skipping those that have not changed.

The recipe format is described in assets/Sound/README.md.
"""

import argparse
import hashlib
import json
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

RATE = "44100"
LOUDNESS_DB = -12.5  # RMS of the loudest 50 ms of every sound
PEAK_DB = -1.0
HEADROOM_DB = 12.0  # left free while layers are summed and filtered
DEEPEST_NESTING = 8
CALL = re.compile(r"(\w+)\(([^()]*)\)")


class RecipeError(Exception):
    def __init__(self, place, message):
        super().__init__(f"{place}: error: {message}")


@dataclass
class Layer:
    place: str
    start: float
    gain: float
    chain: list
    score: Path = None


@dataclass
class Recipe:
    place: str
    output: str
    channels: str
    layers: list = field(default_factory=list)
    finish: list = field(default_factory=list)  # (place, chain) pairs
    level: float = 0.0
    loop: float = 0.0

    def fingerprint(self):
        layers = [(x.start, x.gain, x.chain, x.score and x.score.read_text()) for x in self.layers]
        inputs = (Path(__file__).read_text(), layers, [chain for _, chain in self.finish], self.level, self.loop)
        return hashlib.sha1(repr(inputs).encode()).hexdigest()


def statements(path):
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.partition("#")[0].split(None, 1)
        if words:
            yield f"{path}:{number}", words[0], "".join(words[1:]).strip()


def split_arguments(text):
    return [word.strip() for word in text.split(",") if word.strip()]


def read_parts(paths):
    parts = {}
    for path in paths:
        for place, keyword, rest in statements(path):
            if keyword == "part":
                head = CALL.match(rest)
                if not head:
                    raise RecipeError(place, "expected 'part name(parameters) effects'")
                parts[head[1]] = (split_arguments(head[2]), rest[head.end():])
    return parts


def expand(place, text, parts):
    """Replaces every use of a part by its effects, and gives the words to hand to sox."""

    def substitute(call):
        if call[1] not in parts:
            raise RecipeError(place, f"unknown part '{call[1]}'")
        parameters, body = parts[call[1]]
        arguments = split_arguments(call[2])
        if len(arguments) != len(parameters):
            raise RecipeError(place, f"'{call[1]}' takes ({', '.join(parameters)})")
        for parameter, argument in zip(parameters, arguments):
            body = body.replace(f"{{{parameter}}}", argument)
        return body

    for _ in range(DEEPEST_NESTING):
        text, count = CALL.subn(substitute, text)
        if count == 0:
            return text.split()
    raise RecipeError(place, "a part uses itself")


def number(place, word):
    try:
        return float(word)
    except ValueError:
        raise RecipeError(place, f"expected a number, found '{word}'") from None


def read_layer(place, start, words, folder):
    if len(words) < 3:
        raise RecipeError(place, "expected a start, a gain and effects")
    layer = Layer(place, number(place, start), number(place, words[0]), words[1:])
    if words[1] == "score":
        layer.score, layer.chain = folder / words[2], words[3:]
        if not layer.score.is_file():
            raise RecipeError(place, f"no score '{words[2]}'")
    return layer


def read_recipes(path, parts):
    recipes = []
    for place, keyword, rest in statements(path):
        if keyword in ("sound", "music"):
            suffix, channels = (".wav", "1") if keyword == "sound" else (".ogg", "2")
            output = f"{path.stem}/{rest}{suffix}"
            if not rest.isalnum() or any(other.output == output for other in recipes):
                raise RecipeError(place, f"'{rest}' is not a new name of letters and digits")
            recipes.append(Recipe(place, output, channels))
        elif keyword == "part":
            continue
        elif not recipes:
            raise RecipeError(place, "expected 'sound', 'music' or 'part'")
        elif keyword in ("level", "loop"):
            setattr(recipes[-1], keyword, number(place, rest))
        elif keyword == "then":
            recipes[-1].finish.append((place, expand(place, rest, parts)))
        else:
            recipes[-1].layers.append(read_layer(place, keyword, expand(place, rest, parts), path.parent))
    return recipes


class Studio:
    """Renders one recipe through a series of scratch files."""

    def __init__(self, recipe, scratch, soundfont):
        self.recipe, self.scratch, self.soundfont = recipe, scratch, soundfont
        self.takes = 0

    def render(self, target):
        place = self.recipe.place
        if not self.recipe.layers:
            raise RecipeError(place, "no layers")
        take = self.mix([self.record(layer) for layer in self.recipe.layers])
        for finish_place, chain in self.recipe.finish:
            take = self.sox(finish_place, [take], ["norm", -HEADROOM_DB, *chain])
        take = self.sox(place, [take], ["highpass", 25])
        if self.recipe.loop:
            take = self.wrap_tail(take, self.recipe.loop)
        target.parent.mkdir(parents=True, exist_ok=True)
        encoding = ["-C", 4] if target.suffix == ".ogg" else ["-b", 16]
        self.run(place, "sox", "-R", "-D", take, *encoding, target, "gain", self.levelling_gain(take))

    def record(self, layer):
        source = [self.perform(layer.score)] if layer.score else ["-r", RATE, "-n"]
        if not layer.score and not (layer.chain[0] == "synth" and re.fullmatch(r"[\d.]*[1-9][\d.]*", layer.chain[1])):
            raise RecipeError(layer.place, "a layer starts with 'synth SECONDS' or 'score FILE'")
        return self.sox(layer.place, source, [*layer.chain, "norm", layer.gain - HEADROOM_DB, "pad", layer.start])

    def perform(self, score):
        midi, wave = self.scratch / "score.mid", self.scratch / "score.wav"
        # abc2midi exits with 0 whatever it finds, so its complaints are read from what it prints.
        report = self.run(score, "abc2midi", score, "-o", midi)
        complaint = re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report)
        if complaint:
            raise RecipeError(f"{score}:{complaint[1]}", complaint[2])
        self.run(score, "fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-r", RATE,
                 "-F", wave, self.soundfont, midi)
        return wave

    def mix(self, takes):
        if len(takes) == 1:
            return takes[0]
        return self.sox(self.recipe.place, ["-m", *(word for take in takes for word in ("-v", 1, take))], [])

    def wrap_tail(self, take, seconds):
        """Lays what rings on past the loop's end over its beginning, so that the join cannot be heard."""
        place = self.recipe.place
        return self.mix([self.sox(place, [take], ["trim", 0, seconds]), self.sox(place, [take], ["trim", seconds])])

    def levelling_gain(self, take):
        # sox leaves the first windows out of its RMS peak, and those hold a blow's whole attack: lead with silence.
        report = self.run(self.recipe.place, "sox", take, "-n", "pad", 0.5, "stats")
        peak, loudness = (float(re.search(rf"{name} dB +(\S+)", report)[1]) for name in ("Pk lev", "RMS Pk"))
        if peak == float("-inf"):
            raise RecipeError(self.recipe.place, "the sound is silent")
        return min(LOUDNESS_DB + self.recipe.level - loudness, PEAK_DB - peak)

    def sox(self, place, inputs, effects):
        self.takes += 1
        take = self.scratch / f"{self.takes}.wav"
        self.run(place, "sox", "-R", *inputs, "-b", 32, "-c", self.recipe.channels, take, *effects)
        return take

    @staticmethod
    def run(place, *command):
        result = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
        if result.returncode != 0:
            failure = re.search(r"FAIL (.*)", result.stdout)
            raise RecipeError(place, failure[1] if failure else result.stdout.strip())
        return result.stdout


def build(source, out, soundfont):
    paths = sorted(source.glob("*.sounds"))
    parts = read_parts(paths)
    recipes = [recipe for path in paths for recipe in read_recipes(path, parts)]
    wanted = {recipe.output: recipe.fingerprint() for recipe in recipes}
    ledger = out / "fingerprints.json"
    built = json.loads(ledger.read_text()) if ledger.exists() else {}
    for output, fingerprint in built.items():
        if wanted.get(output) != fingerprint:
            (out / output).unlink(missing_ok=True)

    def render(recipe):
        with tempfile.TemporaryDirectory() as scratch:
            Studio(recipe, Path(scratch), soundfont).render(out / recipe.output)

    stale = [x for x in recipes if built.get(x.output) != wanted[x.output] or not (out / x.output).exists()]
    # Until the new sounds are all in place, the ledger vouches only for those that stay.
    out.mkdir(parents=True, exist_ok=True)
    ledger.write_text(json.dumps({**wanted, **{recipe.output: None for recipe in stale}}))
    with ThreadPoolExecutor() as pool:
        list(pool.map(render, stale))
    ledger.write_text(json.dumps(wanted))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder of recipes")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--soundfont", type=Path, required=True)
    arguments = parser.parse_args()
    try:
        build(arguments.source, arguments.out, arguments.soundfont)
    except RecipeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
