#!/usr/bin/env python3
"""Lists the files that ship, with each file's size in bytes, for the game to check them against at its start.

The files are those under the given folders whose whole path matches --match and no part of whose path is named
--exclude, as the install picks them; the list leaves itself out. It is a JSON object of each file's path within its
folder and its size, and is written only when it changes.
"""

import argparse
import json
import re
import sys
from pathlib import Path


def shipped(folders, match, excluded, out):
    pattern = re.compile(match)
    sizes = {}
    for folder in folders:
        for file in sorted(folder.rglob("*")):
            name = file.relative_to(folder).as_posix()
            if not file.is_file() or file.resolve() == out or excluded in file.relative_to(folder).parts:
                continue
            if not pattern.search(file.as_posix()):
                continue
            if name in sizes:
                raise ValueError(f"{name} is in two of the folders, so the install would keep only one")
            sizes[name] = file.stat().st_size
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folders", type=Path, nargs="+")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--match", required=True)
    parser.add_argument("--exclude", required=True)
    arguments = parser.parse_args()
    try:
        sizes = shipped(arguments.folders, arguments.match, arguments.exclude, arguments.out.resolve())
    except ValueError as error:
        sys.exit(f"shipped.py: error: {error}")
    text = json.dumps(sizes, indent=0, sort_keys=True) + "\n"
    if not arguments.out.exists() or arguments.out.read_text() != text:
        arguments.out.write_text(text)


if __name__ == "__main__":
    main()
