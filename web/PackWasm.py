#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Rewrites the page's WebAssembly, which emscripten embeds as base64, as a string of one
character a byte handed to the module as its wasmBinary. Unlike base64 it keeps the module's
bytes aligned, so that gzip finds their repetitions: the page served compressed is about a
fifth smaller, and smaller uncompressed too. Each byte is shifted by the offset that makes the
string shortest; what a script's text cannot hold as it is (controls, quote, backslash, "<")
is escaped.
  PackWasm.py PAGE.html"""
import base64
import collections
import re
import sys

PREFIX = "data:application/octet-stream;base64,"
START = 'var Module=typeof Module!="undefined"?Module:{};'
DECODE = ("Module.wasmBinary=((s)=>{const b=new Uint8Array(s.length);"
          "for(let i=0;i<s.length;++i)b[i]=s.charCodeAt(i)-%d&255;return b})(\"%s\");")


def escaped(code):
    return code < 0x20 or code == 0x7F or chr(code) in '\\"<'


def size(code):
    return 4 if escaped(code) else 2 if code >= 0x80 else 1


def encoded(module):
    counts = collections.Counter(module)
    shift = min(range(256), key=lambda k: sum(n * size((b + k) & 255) for b, n in counts.items()))
    text = "".join("\\x%02x" % c if escaped(c) else chr(c) for c in ((b + shift) & 255 for b in module))
    return shift, text


def main():
    path = sys.argv[1]
    page = open(path, encoding="utf-8").read()
    found = re.findall(r'"%s([A-Za-z0-9+/=]+)"' % re.escape(PREFIX), page)
    if len(found) != 1 or page.count(START) != 1:
        sys.exit("PackWasm.py: %s has not one embedded module and one module start" % path)
    shift, text = encoded(base64.b64decode(found[0]))
    # The empty data address keeps the module from being fetched: wasmBinary is used instead.
    page = page.replace('"%s%s"' % (PREFIX, found[0]), '"%s"' % PREFIX)
    page = page.replace(START, START + DECODE % (shift, text))
    with open(path, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()
