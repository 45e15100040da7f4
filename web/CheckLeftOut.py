#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Fails when the page could ask for a translation its catalog leaves out: when the module holds
one of those contexts as a string (every phrase names its context as a literal) or the page's
script names it in quotes. Such a phrase would be shown in English to a Japanese reader. Run on
the page as emscripten links it, its module still in base64.
  CheckLeftOut.py PAGE.html CONTEXT..."""
import base64
import re
import sys

PREFIX = "data:application/octet-stream;base64,"


def main():
    path, contexts = sys.argv[1], sys.argv[2:]
    page = open(path, encoding="utf-8").read()
    found = re.findall(r'"%s([A-Za-z0-9+/=]+)"' % re.escape(PREFIX), page)
    if len(found) != 1:
        sys.exit("CheckLeftOut.py: %s has not one embedded module" % path)
    module = base64.b64decode(found[0])
    named = [context for context in contexts
             if context.encode() + b"\0" in module
             or any(quote + context + quote in page for quote in "'\"`")]
    if named:
        sys.exit("CheckLeftOut.py: the page asks for %s, which its catalog leaves out" %
                 ", ".join(named))


if __name__ == "__main__":
    main()
