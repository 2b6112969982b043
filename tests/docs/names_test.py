"""Every `Scope::member` that the documents name is a member that the code declares in that class, struct, enum or
namespace, so that a page cannot go on naming what was removed or renamed."""

import re
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The standard library's names are not the project's to declare.
FOREIGN = {"std"}

NAME = re.compile(r"\b[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)+")
# Literals and comments, whose braces and words are no code.
NO_CODE = re.compile(r'R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)


def code_of(roots):
    """The C++ under the roots, without its literals and comments."""
    files = (file for root in roots for pattern in ("*.h", "*.cpp") for file in sorted(root.rglob(pattern)))
    return [NO_CODE.sub(" ", file.read_text(errors="replace")) for file in files]


def bodies(scope, code):
    """The text between the braces of each declaration of the scope; none for a declaration without a body."""
    kind = r"\b(?:class|struct|namespace|enum(?:\s+class|\s+struct)?)\s+"
    opening = re.compile(kind + re.escape(scope) + r"\b(?:\s+final)?\s*(?::[^;{}]*)?\{")
    for text in code:
        for found in opening.finditer(text):
            depth, end = 1, found.end()
            while depth and end < len(text):
                depth += {"{": 1, "}": -1}.get(text[end], 0)
                end += 1
            yield text[found.end() : end - 1]


def wrong_names(pages, roots):
    """Each name on the pages whose member its scope does not declare, with the page and line that give it."""
    code = code_of(roots)
    found = {}
    for page in pages:
        for number, line in enumerate(page.read_text().splitlines(), 1):
            for name in NAME.findall(line):
                parts = name.split("::")
                if parts[0] in FOREIGN:
                    continue
                for scope, member in zip(parts, parts[1:]):
                    word = re.compile(rf"(?<![\w~]){re.escape(member)}\b")
                    if not any(word.search(body) for body in bodies(scope, code)):
                        found.setdefault(f"{page.name}:{number}: {name}", f"{scope} declares no {member}")
                        break
    return found


class DocumentNames(unittest.TestCase):
    def test_the_documents_name_only_members_that_the_code_declares(self):
        self.assertEqual(wrong_names(sorted((ROOT / "docs").rglob("*.md")), [ROOT / "src", ROOT / "tools"]), {})

    def test_a_removed_or_misplaced_member_is_caught(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "Shop.h").write_text(
                "class Till;\n"
                "// Shop::Sell went away; this '}' and the one below must not end the class.\n"
                'class Shop final : public Base<int> {\n    const char* close = "}";\n'
                "    struct Stock { int count; };\n    void Buy();\n};\n"
                "namespace Prices { int Sell(); }\n"
            )
            page = root / "page.md"
            page.write_text(
                "`Shop::Buy`, `Shop::Stock::count`, `Prices::Sell` and `std::vector` are there.\n"
                "`Shop::Sell`, `Till::Open`, `Shop::Stock::size` and `Prices::Buy` are not.\n"
            )
            self.assertEqual(
                wrong_names([page], [root]),
                {
                    "page.md:2: Shop::Sell": "Shop declares no Sell",
                    "page.md:2: Till::Open": "Till declares no Open",
                    "page.md:2: Shop::Stock::size": "Stock declares no size",
                    "page.md:2: Prices::Buy": "Prices declares no Buy",
                },
            )


if __name__ == "__main__":
    unittest.main()
