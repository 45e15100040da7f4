#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Reads the includes of every source file and fails when one points up a layer.

Each folder may include its own files and those of the folders it is allowed to use; app/, tools/
and web/ never include each other; app/'s parts (reading/, access/, copying/) use app/'s core and
not each other, and the core uses none of them (only shell/ and the program's main.cpp put them
together); sim/, draw/, text/, form/ and web/ include no Qt header. Project includes are read in
quotes and in angle brackets alike. A top folder with sources that is neither a layer nor one of the folders
that may use everything fails too, and so does a part of app/ that is not listed: a new folder
gets its place here first.
  check_layers.py ROOT
"""
import pathlib
import re
import sys

# What each layer may use besides itself, bottom to top. "Version.h" is the generated version
# header (cmake/).
BELOW_APP = {"sim", "draw", "text", "form", "render", "export", "Version.h"}
APP_PARTS = {"app/reading", "app/access", "app/copying"}
ALLOWED = {
    "sim": set(),
    "draw": {"sim"},
    "text": {"sim", "draw"},
    "form": {"sim", "draw", "text"},
    "raster": {"sim", "draw"},
    "render": {"sim", "draw", "raster"},
    "export": {"sim", "draw", "text", "render"},
    "app": BELOW_APP,
    **{part: BELOW_APP | {"app"} for part in APP_PARTS},
    # The window with its parts attached (app/shell/), and the program: the only places that
    # put app/'s core and its parts together.
    "app/shell": BELOW_APP | {"app"} | APP_PARTS,
    "app/main.cpp": BELOW_APP | {"app", "app/shell"} | APP_PARTS,
    "tools": {"sim", "draw", "text", "render", "export", "Version.h"},
    "web": {"sim", "draw", "raster", "text", "form"},
    "packaging": BELOW_APP | {"app", "tools"} | APP_PARTS,
}
# Folders that may use every layer, and folders without sources of the program.
UNCHECKED = {"tests", "bench", "fuzz", "cmake", "docs", "scripts"}
WITHOUT_QT = {"sim", "draw", "raster", "text", "form", "web"}
SOURCES = {".cpp", ".h", ".cc", ".hpp", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PROJECT_FOLDERS = {name.split("/")[0] for name in ALLOWED} | UNCHECKED


def layer_of_file(relative):
    """The layer a source file belongs to, from its path below the root."""
    parts = relative.parts
    if relative.as_posix() in ALLOWED:
        return relative.as_posix()
    if parts[0] == "app" and len(parts) > 2:
        return "app/" + parts[1]
    return parts[0]


def layer_of_include(include):
    parts = include.split("/")
    if parts[0] == "app" and len(parts) > 2:
        return "app/" + parts[1]
    return parts[0]


def sources(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if any(part.startswith((".", "build")) for part in relative.parts[:-1]):
            continue
        if path.suffix in SOURCES and path.is_file():
            yield path, relative


def problems(root):
    unknown = set()
    for path, relative in sources(root):
        layer = layer_of_file(relative)
        if relative.parts[0] in UNCHECKED:
            continue
        if layer not in ALLOWED:
            if layer not in unknown:
                unknown.add(layer)
                yield f"{layer}/ holds sources but is no layer that check_layers.py knows"
            continue
        allowed = ALLOWED[layer]
        own = relative.parts[0] if layer == "app/main.cpp" else layer
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, include = match.groups()
            where = f"{relative}:{number}"
            head = include.split("/")[0]
            if bracket == "<" and head not in PROJECT_FOLDERS and include != "Version.h":
                # A header of the system or of a library.
                if layer.split("/")[0] in WITHOUT_QT and re.match(r"Q[A-Za-z]|qt", include):
                    yield f"{where}: {layer}/ includes the Qt header <{include}>"
                continue
            if "/" not in include:
                # A file beside this one, or the generated version header.
                if include != "Version.h" and (path.parent / include).exists():
                    continue
                if include in allowed:
                    continue
                yield f'{where}: {layer}/ includes "{include}", which it may not use'
                continue
            written = f"<{include}>" if bracket == "<" else f'"{include}"'
            target = layer_of_include(include)
            if target == own or target in allowed:
                continue
            if target not in ALLOWED and target.startswith("app/"):
                yield f"{where}: {layer}/ includes {written} from {target}/, no part of app/ that check_layers.py knows"
                continue
            yield f"{where}: {layer}/ includes {written} from {target}/, which it may not use"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(problems(root))
    for problem in found:
        print(problem)
    checked = sum(1 for folder in ALLOWED if (root / folder).is_dir())
    if checked < 6:
        print(f"only {checked} layer folders under {root}: wrong root?")
        return 1
    print(f"{len(found)} include(s) or folder(s) against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
