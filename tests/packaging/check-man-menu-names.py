#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Every name that a Japanese manual page quotes in 「」 is a text the window shows in Japanese:
a translation in the window's Japanese .ts file, without its keyboard accelerator ("拡大率(&Z)"
reads "拡大率"), or a caption, a source text of its English .ts file.
  check-man-menu-names.py PAGE.1.in WINDOW_ja.ts WINDOW_en.ts"""
import re
import sys
import xml.etree.ElementTree as ET

page, japanese, english = sys.argv[1:4]
shown = set()
for translation in ET.parse(japanese).getroot().iter("translation"):
    text = translation.text or ""
    shown.add(re.sub(r"\(&.\)|&", "", text).rstrip("…"))
shown.update(source.text or "" for source in ET.parse(english).getroot().iter("source"))
quoted = re.findall(r"「([^」]*)」", open(page, encoding="utf-8").read())
missing = [name for name in quoted if name not in shown]
for name in missing:
    print(f"{page}: 「{name}」 is no text of the window")
sys.exit(1 if missing else 0)
