#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Reads the includes of every source file and fails when one points up a layer.

Each folder may include its own files and those of the folders it is allowed to use; app/, tools/
and web/ never include each other, and sim/, draw/ and form/ include no Qt header.
  check_layers.py ROOT
"""
import pathlib
import re
import sys

# What each folder may use besides itself. "Version.h" is the generated version header (cmake/).
ALLOWED = {
    "sim": set(),
    "draw": {"sim"},
    "text": {"sim", "draw"},
    "form": {"sim", "draw", "text"},
    "raster": {"sim", "draw"},
    "render": {"sim", "draw", "raster"},
    "export": {"sim", "draw", "text", "render"},
    "app": {"sim", "draw", "text", "form", "render", "export", "Version.h"},
    "tools": {"sim", "draw", "text", "render", "export", "Version.h"},
    "web": {"sim", "draw", "raster", "text", "form"},
    "packaging": {"sim", "draw", "text", "form", "render", "export", "app", "tools", "Version.h"},
}
WITHOUT_QT = {"sim", "draw", "raster", "text", "form", "web"}
SOURCES = {".cpp", ".h", ".cc", ".hpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(include):
    head = include.split("/", 1)[0]
    return include if "/" not in include else head


def problems(root):
    for folder, allowed in ALLOWED.items():
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, include = match.groups()
                where = f"{path.relative_to(root)}:{number}"
                if bracket == "<":
                    if folder in WITHOUT_QT and re.match(r"Q[A-Za-z]|qt", include):
                        yield f"{where}: {folder}/ includes the Qt header <{include}>"
                    continue
                target = layer_of(include)
                if "/" not in include:
                    # A file beside this one, or the generated version header.
                    if include != "Version.h" and (path.parent / include).exists():
                        continue
                    if include in allowed:
                        continue
                    yield f'{where}: {folder}/ includes "{include}", which it may not use'
                    continue
                if target == folder or target in allowed:
                    continue
                yield f'{where}: {folder}/ includes "{include}" from {target}/, which it may not use'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(problems(root))
    for problem in found:
        print(problem)
    checked = sum(1 for folder in ALLOWED if (root / folder).is_dir())
    if checked < 6:
        print(f"only {checked} layer folders under {root}: wrong root?")
        return 1
    print(f"{len(found)} include(s) against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
