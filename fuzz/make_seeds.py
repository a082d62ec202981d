#!/usr/bin/env python3
"""Writes seed corpora for the fuzzers from the library's panel scripts.

Usage:
    make_seeds.py pairs PANEL_DIR OUT_DIR    one file per panel: sheet script, NUL, layout script
    make_seeds.py sheets PANEL_DIR OUT_DIR   the sheet scripts as they are
    make_seeds.py values PANEL_DIR OUT_DIR   the value expressions the scripts contain
    make_seeds.py texts PANEL_DIR OUT_DIR    the string literals the scripts contain

A value expression is what follows "key:" (or "<==") in a script, up to the comma, semicolon or
closing bracket that ends it at its own nesting depth: "0.5", "in0 * 100 - 100",
"{min_value: -100, max_value: 0}". Each distinct text is written once; file names are stable
(a hash of the content), so rebuilding writes the same files.
"""

import hashlib
import os
import sys


def panels(panel_dir):
    names = sorted({os.path.splitext(f)[0] for f in os.listdir(panel_dir)
                    if f.endswith(".brk") or f.endswith(".flen")})
    for name in names:
        brk = os.path.join(panel_dir, name + ".brk")
        flen = os.path.join(panel_dir, name + ".flen")
        if os.path.exists(brk) and os.path.exists(flen):
            with open(brk, "rb") as a, open(flen, "rb") as b:
                yield name, a.read(), b.read()


def write_unique(out_dir, items):
    os.makedirs(out_dir, exist_ok=True)
    for data in sorted(set(items)):
        name = hashlib.sha1(data).hexdigest()[:16]
        path = os.path.join(out_dir, name)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(data)


def skip_string(text, i):
    """Index just past the string literal that starts at text[i]."""
    quote = text[i]
    i += 1
    while i < len(text) and text[i] != quote and text[i] != "\n":
        i += 2 if text[i] == "\\" else 1
    return i + 1


def strip_comments(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            j = skip_string(text, i)
            out.append(text[i:j])
            i = j
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = len(text) if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def expressions(text):
    """The expressions after each "key:" and "<==" of a script."""
    text = strip_comments(text)
    i = 0
    while i < len(text):
        c = text[i]
        if c in "\"'":
            i = skip_string(text, i)
            continue
        start = None
        if c == ":":
            start = i + 1
        elif text.startswith("<==", i):
            start = i + 3
        if start is None:
            i += 1
            continue
        depth = 0
        j = start
        while j < len(text):
            d = text[j]
            if d in "\"'":
                j = skip_string(text, j)
                continue
            if d in "([{":
                depth += 1
            elif d in ")]}":
                if depth == 0:
                    break
                depth -= 1
            elif d in ",;" and depth == 0:
                break
            j += 1
        expression = " ".join(text[start:j].split())
        if expression and len(expression) < 4096:
            yield expression
        i = start


def string_literals(text):
    i = 0
    while i < len(text):
        if text[i] in "\"'":
            j = skip_string(text, i)
            literal = text[i + 1:j - 1]
            if literal:
                yield literal
            i = j
        else:
            i += 1


def main(argv):
    if len(argv) != 4 or argv[1] not in ("pairs", "sheets", "values", "texts"):
        sys.exit(__doc__)
    mode, panel_dir, out_dir = argv[1:]
    items = []
    for _, sheet, layout in panels(panel_dir):
        if mode == "pairs":
            items.append(sheet + b"\0" + layout)
        elif mode == "sheets":
            items.append(sheet)
        else:
            for script in (sheet, layout):
                text = script.decode("utf-8", "replace")
                found = expressions(text) if mode == "values" else string_literals(text)
                items.extend(e.encode("utf-8") for e in found)
    write_unique(out_dir, items)


if __name__ == "__main__":
    main(sys.argv)
