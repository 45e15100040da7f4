#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Holds README's layout table to the tree: a row for every top folder and every part of app/,
no row for a folder that is not there, the layers that check_layers.py knows, and for each layer
the targets that its CMakeLists.txt defines.
  check_readme_table.py ROOT
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layers  # noqa: E402

TARGET = re.compile(r"^\s*(?:add_library|add_executable|qt_add_executable)\(\s*([A-Za-z0-9_.+-]+)",
                    re.MULTILINE)


def table(readme):
    """{folder: [targets]} from the table under "How the code is laid out"."""
    section = readme.split("## How the code is laid out", 1)[1].split("\n## ", 1)[0]
    rows = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not cells[0].startswith("`"):
            continue
        targets = re.findall(r"`([^`]+)`", cells[3])
        for folder in re.findall(r"`([^`]+)/`", cells[0]):
            rows[folder] = targets
    return rows


def folders(root):
    found = {path.name for path in root.iterdir()
             if path.is_dir() and not path.name.startswith((".", "build"))}
    found |= {f"app/{path.name}" for path in (root / "app").iterdir() if path.is_dir()}
    return found


def targets_of(root, folder):
    listing = root / folder / "CMakeLists.txt"
    return TARGET.findall(listing.read_text()) if listing.is_file() else []


def problems(root):
    rows = table((root / "README.md").read_text())
    if not rows:
        yield "README.md has no layout table under \"How the code is laid out\""
        return
    present = folders(root)
    # app/'s parts with files of their own; reading/help and reading/i18n are folders of a part.
    present = {f for f in present if f.count("/") == 0 or f in check_layers.APP_PARTS or
               any(p.suffix in check_layers.SOURCES for p in (root / f).iterdir())}
    for folder in sorted(present - rows.keys()):
        yield f"{folder}/ has no row in README's layout table"
    for folder in sorted(rows.keys() - present):
        yield f"README's layout table has a row for {folder}/, which is not there"
    layers = {name for name in check_layers.ALLOWED if not name.endswith(".cpp")}
    for folder in sorted((rows.keys() & present) - layers - check_layers.UNCHECKED):
        yield f"README's layout table has {folder}/, check_layers.py does not know it"
    for folder in sorted(rows.keys() & layers & present):
        defined = targets_of(root, folder)
        if sorted(rows[folder]) != sorted(defined):
            yield (f"README's layout table gives {folder}/ the targets {', '.join(rows[folder]) or 'none'}; "
                   f"{folder}/CMakeLists.txt defines {', '.join(defined) or 'none'}")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(problems(root))
    for problem in found:
        print(problem)
    print(f"{len(found)} difference(s) between README's layout table and the tree")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
