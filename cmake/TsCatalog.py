#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Compiles .ts translations into the text layer's catalogs, a C++ table for a front end
without Qt (the page): every finished message, sorted by context, source and comment.
  TsCatalog.py OUTPUT.cpp [--leave-out=CONTEXT]... [--help=HELP.html] LANGUAGE=FILE.ts...
LANGUAGE: Japanese or English; CONTEXT: a context whose messages the catalog leaves out; HELP:
the help template the catalog is for, whose texts alone it keeps of the context HelpPage.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue
            text = translation.text or ""
            if text:
                yield (name, message.findtext("source") or "", message.findtext("comment") or "",
                       text)


def help_texts(path):
    """The texts of a help template, by the rule of cmake/HelpTexts.cmake."""
    texts = set()
    for line in open(path, encoding="utf-8").read().split("\n"):
        text = re.fullmatch(r"<(h2|h3|p|li|td)>(.*)</(h2|h3|p|li|td)>((</[a-z0-9]+>)*)", line)
        picture = re.fullmatch(r"\{picture ([a-z0-9-]+): (.*)\}", line)
        if text or picture:
            texts.add(text.group(2) if text else picture.group(2))
    return texts


def main():
    output, arguments = sys.argv[1], sys.argv[2:]
    left_out = {given.split("=", 1)[1] for given in arguments if given.startswith("--leave-out=")}
    helps = [help_texts(given.split("=", 1)[1]) for given in arguments if given.startswith("--help=")]
    inputs = [given for given in arguments if not given.startswith("--")]
    catalogs = {"Japanese": {}, "English": {}}
    for given in inputs:
        language, path = given.split("=", 1)
        for context, source, comment, text in messages(path):
            if context == "HelpPage" and helps and source not in helps[0]:
                continue
            if context not in left_out:
                catalogs[language][(context, source, comment)] = text
    lines = ["// Made from the .ts translations by cmake/TsCatalog.py.",
             '#include "text/Catalog.h"', "", "namespace velmora {", "", "namespace {", ""]
    for language, catalog in catalogs.items():
        lines.append(f"constexpr CatalogEntry k{language}[] = {{")
        for key in sorted(catalog, key=lambda k: tuple(part.encode() for part in k)):
            parts = ", ".join(literal(part) for part in (*key, catalog[key]))
            lines.append(f"    {{{parts}}},")
        lines.append('    {"", "", "", ""},') if not catalog else None
        lines.append("};")
        lines.append("")
    lines += ["}  // namespace", "",
              "std::span<const CatalogEntry> CatalogOf(Language language) {",
              "  return language == Language::Japanese ? std::span<const CatalogEntry>(kJapanese)",
              "                                        : std::span<const CatalogEntry>(kEnglish);",
              "}", "", "}  // namespace velmora", ""]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
