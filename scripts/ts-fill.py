#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills translations into a Qt Linguist .ts file from a table, keeping the file as lupdate writes it.

Usage: scripts/ts-fill.py FILE.ts TABLE.tsv
TABLE.tsv: one message a line, context TAB source TAB translation; for a plural message, the
translation's forms are separated by " || ". Sources and translations use \\n for a line break.
"""
import subprocess
import sys
import xml.etree.ElementTree as ET

LCONVERT = "/usr/lib/qt6/bin/lconvert"


def main(ts_path, table_path):
    table = {}
    with open(table_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            context, source, translation = line.split("\t")
            table[(context, source.replace("\\n", "\n"))] = translation.replace("\\n", "\n")
    tree = ET.parse(ts_path)
    filled = 0
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"))
            if key not in table:
                continue
            translation = message.find("translation")
            forms = table.pop(key).split(" || ")
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = forms[0]
            translation.attrib.pop("type", None)
            filled += 1
    for context, source in table:
        print(f"not in {ts_path}: {context}: {source!r}", file=sys.stderr)
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    # Back into the layout lupdate writes, so that the diff shows only what changed.
    subprocess.run([LCONVERT, "-i", ts_path, "-o", ts_path], check=True)
    print(f"{ts_path}: {filled} filled")
    return 1 if table else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
