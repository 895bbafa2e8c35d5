#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a library's translation catalogs against its sources.

Usage: check_catalogs.py LUPDATE INCLUDE_DIR SOURCES_LIST CATALOG_DE.ts CATALOG_EN.ts
- The catalogs hold every text the sources mark for translation, and no other: run the
  update_translations target after changing a text.
- Every German text is translated, and every English plural has its forms.
- A translation keeps the placeholders of its source ({0}, %1, %n), so that no value is lost.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"\{\d+\}|%L?\d|%n")


def messages(path):
    """(context, source) -> (numerus, finished, forms) of every live message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            numerus = message.get("numerus") == "yes"
            forms = ([f.text or "" for f in translation.iter("numerusform")] if numerus
                     else [translation.text or ""])
            found[(name, message.findtext("source"))] = (numerus, kind != "unfinished", forms)
    return found


def up_to_date(lupdate, include, sources, catalog):
    """The messages lupdate would add to or retire from the catalog."""
    with tempfile.TemporaryDirectory() as folder:
        copy = f"{folder}/{catalog.rsplit('/', 1)[-1]}"
        shutil.copy(catalog, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include, f"@{sources}",
                        "-ts", copy],
                       check=True, stdout=subprocess.DEVNULL)
        before, after = set(messages(catalog)), set(messages(copy))
    return sorted(after - before), sorted(before - after)


def main(lupdate, include, sources, german, english):
    faults = []
    for catalog in (german, english):
        added, retired = up_to_date(lupdate, include, sources, catalog)
        faults += [f"{catalog}: not in the catalog: {c}: {s!r}" for c, s in added]
        faults += [f"{catalog}: no longer in the sources: {c}: {s!r}" for c, s in retired]
    for (context, source), (numerus, finished, forms) in messages(german).items():
        if not finished or not all(forms):
            faults.append(f"{german}: not translated: {context}: {source!r}")
            continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                faults.append(f"{german}: placeholders {wanted} not kept: {context}: {form!r}")
    for (context, source), (numerus, finished, forms) in messages(english).items():
        if numerus and (not finished or not all(forms)):
            faults.append(f"{english}: plural forms missing: {context}: {source!r}")
    for fault in faults:
        print(fault)
    if faults:
        print("Run: cmake --build build --target update_translations, then translate what is new")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
