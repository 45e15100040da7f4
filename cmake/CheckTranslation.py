#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Fails when a translation's .ts file is not what the code asks of it: lupdate is run over the
sources into a scratch copy, and every phrase the code marks that the file lacks (missing), every
entry the code no longer marks (stale) and every entry without its translation is named.
  CheckTranslation.py LUPDATE SOURCES.lst TS WORK.ts [--exact] [--same-as OTHER.ts]... -- OPTIONS...
--exact: the file is lupdate's own (the update target writes it), so it must be byte for byte
what lupdate makes of it. --same-as: an entry that OTHER.ts holds too has the same translation
there, as both programs show it."""
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def entries(path):
    """{(context, source, comment): translation element} of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message.find("translation")
    return found


def named(key):
    context, source, comment = key
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def main():
    args = sys.argv[1:]
    split = args.index("--")
    args, options = args[:split], args[split + 1:]
    lupdate, sources, ts, work = args[:4]
    exact = "--exact" in args
    others = [args[i + 1] for i, arg in enumerate(args) if arg == "--same-as"]

    shutil.copyfile(ts, work)
    run = subprocess.run([lupdate, f"@{sources}", "-ts", work, *options], capture_output=True,
                         text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        print(f"lupdate failed on {ts}")
        return 1
    kept, wanted = entries(ts), entries(work)
    faults = []
    for key in sorted(wanted.keys() - kept.keys()):
        faults.append(f"{ts}: missing: {named(key)} is marked in the code and has no entry")
    for key in sorted(kept.keys() - wanted.keys()):
        faults.append(f"{ts}: stale: {named(key)} is marked nowhere in the code")
    for key in sorted(kept.keys() & wanted.keys()):
        translation = kept[key]
        if translation is None or translation.get("type") or not (translation.text or ""):
            faults.append(f"{ts}: untranslated: {named(key)}")
    for other in others:
        theirs = entries(other)
        for key in sorted(kept.keys() & theirs.keys()):
            mine, its = kept[key].text or "", theirs[key].text or ""
            if mine != its:
                faults.append(f"{ts}: {named(key)} is {mine!r} here and {its!r} in {other}")
    if not faults and exact and open(ts, "rb").read() != open(work, "rb").read():
        subprocess.run(["diff", "-u", ts, work])
        faults.append(f"{ts} is not as lupdate writes it: build the target "
                      "update_window_translations")
    for fault in faults:
        print(fault)
    if faults and exact:
        print("build the target update_window_translations and translate what it adds")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
