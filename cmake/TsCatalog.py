#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Compiles .ts translations into the text layer's catalogs, a C++ table for a front end
without Qt (the page): every finished message, sorted by context, source and comment.
  TsCatalog.py OUTPUT.cpp LANGUAGE=FILE.ts...   (LANGUAGE: Japanese or English)
"""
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


def main():
    output, inputs = sys.argv[1], sys.argv[2:]
    catalogs = {"Japanese": {}, "English": {}}
    for given in inputs:
        language, path = given.split("=", 1)
        for context, source, comment, text in messages(path):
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
