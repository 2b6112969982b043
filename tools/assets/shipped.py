#!/usr/bin/env python3
"""Lists the files that ship, for the game to check them against at its start.

The files are those under the given folders whose whole path matches --match and no part of whose path is named
--exclude, as the install picks them; the list leaves itself out. It is a JSON object of each file's path within its
folder and what it holds: its size in bytes and, for a file whose name ends in --fingerprint, the CRC-32 of its bytes
as eight lower-case hexadecimal digits. One file is on each line. It is written only when it changes.
"""

import argparse
import json
import re
import sys
import zlib
from pathlib import Path


def entry(file, fingerprinted):
    if not file.name.endswith(fingerprinted):
        return {"size": file.stat().st_size}
    data = file.read_bytes()
    return {"crc32": f"{zlib.crc32(data):08x}", "size": len(data)}


def shipped(folders, match, excluded, fingerprinted, out):
    pattern = re.compile(match)
    entries = {}
    for folder in folders:
        for file in sorted(folder.rglob("*")):
            name = file.relative_to(folder).as_posix()
            if not file.is_file() or file.resolve() == out or excluded in file.relative_to(folder).parts:
                continue
            if not pattern.search(file.as_posix()):
                continue
            if name in entries:
                raise ValueError(f"{name} is in two of the folders, so the install would keep only one")
            entries[name] = entry(file, fingerprinted)
    return entries


def listed(entries):
    lines = (f"{json.dumps(name)}: {json.dumps(entries[name])}" for name in sorted(entries))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folders", type=Path, nargs="+")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--match", required=True)
    parser.add_argument("--exclude", required=True)
    parser.add_argument("--fingerprint", required=True, metavar="ENDING")
    arguments = parser.parse_args()
    try:
        entries = shipped(arguments.folders, arguments.match, arguments.exclude, arguments.fingerprint,
                          arguments.out.resolve())
    except ValueError as error:
        sys.exit(f"shipped.py: error: {error}")
    text = listed(entries)
    if not arguments.out.exists() or arguments.out.read_text() != text:
        arguments.out.write_text(text)


if __name__ == "__main__":
    main()
