#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""A manual page's OPTIONS items against the program's --help: every option term types its
hyphens as \\- (a bare - is set as a typographic hyphen, which a shell does not take), the
rendered page's options copied back run, and each item's text is --help's description as a
sentence.
  check-man-options.py PAGE.1.gz RENDERED.txt PROGRAM"""
import gzip
import re
import subprocess
import sys

page, rendered, program = sys.argv[1:4]
problems = []


def plain(roff):
    roff = re.sub(r"\\f[BIRP]", "", roff)
    return roff.replace("\\-", "-").replace("\\&", "").replace("\\e", "\\")


# The page's items: .TP, the term line, the text line.
items, in_options = {}, False
lines = gzip.open(page, "rt", encoding="utf-8").read().splitlines()
for at, line in enumerate(lines):
    if line.startswith(".SH"):
        in_options = line.split(None, 1)[1].strip('"') == "OPTIONS"
    elif in_options and line == ".TP" and at + 2 < len(lines):
        term = lines[at + 1]
        if re.search(r"(?<!\\)-", term):
            problems.append("unescaped hyphen in the term line %r" % term)
        items[plain(term)] = plain(lines[at + 2])

# --help's Options list: the term, two spaces, the description, continued in its column.
described, term = {}, None
help_text = subprocess.run([program, "--help"], capture_output=True, text=True,
                           env={"LANG": "C.UTF-8", "PATH": "/usr/bin:/bin"}).stdout
section = help_text.split("\nOptions:\n", 1)[1].split("\n\n", 1)[0]
for line in section.splitlines():
    if line.startswith("  -"):
        term, _, text = line[2:].partition("  ")
        described[term] = text.strip()
    elif term is not None:
        described[term] += " " + line.strip()
sentences = {t: d[:1].upper() + d[1:] + ("" if d.endswith(".") else ".")
             for t, d in described.items()}
for t in sorted(set(items) | set(sentences)):
    if items.get(t) != sentences.get(t):
        problems.append("%s: the page says %r, --help %r" % (t, items.get(t), sentences.get(t)))

# What a reader copies from the rendered page: the options as typed, and --version runs.
text = open(rendered, encoding="utf-8").read()
options = text.split("\nOPTIONS\n", 1)[1]
options = re.split(r"\n[A-Z][A-Z ]+\n", options, 1)[0]
copied = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", options))
wanted = set(re.findall(r"--?[a-z][a-z-]*", " ".join(described)))
if not wanted <= copied:
    problems.append("the rendered page does not show %s as typed" % sorted(wanted - copied))
version = re.search(r"(?<![\w-])--version\b", options)
if version and subprocess.run([program, version.group(0)], capture_output=True).returncode != 0:
    problems.append("%s copied from the page does not run" % version.group(0))

for problem in problems:
    print("FAIL: %s: %s" % (page.rsplit("/", 1)[-1], problem), file=sys.stderr)
sys.exit(1 if problems else 0)
