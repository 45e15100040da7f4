#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Every Japanese text says each thing with the glossary's word: no text uses a word the glossary
rules out, every term is used, and a number between Japanese words is spaced on both sides or on
neither ("マイナスは1 番目" is half a space).
  check_glossary.py GLOSSARY.tsv FILE...
A .ts file is read for its translations, a desktop entry for its [ja] keys, an AppStream file for
its xml:lang="ja" elements, anything else (manual pages, the help template, C++ tables) whole."""
import re
import sys
import xml.etree.ElementTree as ET

JAPANESE = "\u3040-\u30ff\u4e00-\u9fff"  # kana and kanji; punctuation takes no space
HALF_SPACED = re.compile(f"[{JAPANESE}][0-9]+ [{JAPANESE}]|[{JAPANESE}] [0-9]+[{JAPANESE}]")


def glossary(path):
    terms = []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        term, meaning, never = line.split("\t")
        terms.append((term, meaning, [word for word in never.split("|") if word]))
    return terms


def texts(path):
    """(where, text) for each Japanese text of a file."""
    if path.endswith(".ts"):
        for message in ET.parse(path).getroot().iter("message"):
            source = message.findtext("source") or ""
            yield f"{path}: {source[:50]!r}", message.findtext("translation") or ""
    elif path.endswith(".desktop"):
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            if re.match(r"[A-Za-z]+\[ja\]=", line):
                yield f"{path}:{number}", line.split("=", 1)[1]
    elif ".metainfo.xml" in path:
        for element in ET.parse(path).getroot().iter():
            if element.get("{http://www.w3.org/XML/1998/namespace}lang") == "ja":
                yield f"{path}: <{element.tag}>", "".join(element.itertext())
    else:
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            # roff's break points and joins are no part of the words
            yield f"{path}:{number}", re.sub(r"\\[:c&]", "", line)


def main():
    terms = glossary(sys.argv[1])
    used = set()
    faults = []
    for path in sys.argv[2:]:
        for where, text in texts(path):
            for term, meaning, never in terms:
                if term in text:
                    used.add(term)
                for word in never:
                    if word in text:
                        faults.append(f"{where}: {word} for {meaning}: the glossary's word is {term}")
            for match in HALF_SPACED.finditer(text):
                faults.append(f"{where}: half a space in {match.group(0)!r}")
    for term, meaning, _ in terms:
        if term not in used:
            faults.append(f"{sys.argv[1]}: {term} ({meaning}) is used in no Japanese text")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
