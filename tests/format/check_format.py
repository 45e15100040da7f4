#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Fails when a C++ file of the tree is not as clang-format writes it (the project's .clang-format).

Build folders (build*/) and hidden folders are not the tree's.
  check_format.py CLANG_FORMAT ROOT
"""
import pathlib
import subprocess
import sys

SOURCES = {".cpp", ".h", ".cc", ".hpp"}


def sources(root):
    for path in sorted(root.rglob("*")):
        parts = path.relative_to(root).parts
        if any(part.startswith((".", "build")) for part in parts[:-1]):
            continue
        if path.suffix in SOURCES and path.is_file():
            yield path


def main():
    clang_format, root = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    files = list(sources(root))
    if not files:
        print(f"no C++ files under {root}")
        return 1
    result = subprocess.run([clang_format, "--dry-run", "-Werror", *map(str, files)],
                            cwd=root, capture_output=True, text=True)
    unformatted = sorted({line.split(":", 1)[0] for line in result.stderr.splitlines()
                          if ": error:" in line})
    for name in unformatted:
        print(f"not formatted: {pathlib.Path(name).relative_to(root)} (clang-format -i)")
    if result.returncode != 0 and not unformatted:
        print(result.stderr)
    print(f"{len(files)} C++ files, {len(unformatted)} not formatted")
    return 1 if result.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
