#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the window: the real tessellon on an X server with a window
manager and the accessibility bus, its tree read over AT-SPI on each ribbon tab. Fails on a
control shown there that takes the focus or an action but has no name.

Usage: accessible_tree.py --program build/app/tessellon"""

import argparse
import importlib.util
import os
import shutil
import sys
import tempfile
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, wait_for  # noqa: E402
from window_e2e import Fixtures  # noqa: E402

MAIN = "Tessellon MP3 Joiner"
# The list's cells are named by their texts, an empty cell by none.
NOT_ENTERED = ("table", "tree table", "tree")


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def unnamed(pyatspi, node, path=""):
    """Each shown control below node that takes the focus or an action and has no name, as its
    path of roles and names."""
    found = []
    for child in node:
        if child is None:
            continue
        state = child.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        where = "%s/%s %r" % (path, child.getRoleName(), child.name)
        actions = child.queryAction().nActions if "Action" in pyatspi.listInterfaces(child) \
            else 0
        if (state.contains(pyatspi.STATE_FOCUSABLE) or actions) and not child.name.strip():
            found.append(where)
        if child.getRoleName() not in NOT_ENTERED:
            found += unnamed(pyatspi, child, where)
    return found


def find(pyatspi, node, role):
    return pyatspi.findAllDescendants(node, lambda a: a.getRoleName() == role)


def run(program):
    import pyatspi  # once the session bus is in the environment, where it looks for it

    app = wait_for("the window in the accessible tree",
                   lambda: application(pyatspi, program.pid), timeout=30)
    tabs = wait_for("the ribbon's tabs", lambda: find(pyatspi, app, "page tab"))
    pages = {page.name: page for page in find(pyatspi, app, "layered pane")[0]}
    # The filter's clear button shows once there is text to clear.
    wait_for("the filter", lambda: [box for box in find(pyatspi, app, "text")
                                    if box.name == "Filter"])[0].queryEditableText() \
        .setTextContents("one")
    faults = []
    for tab in tabs:
        tab.queryAction().doAction(0)
        wait_for("the %s tab shown" % tab.name,
                 lambda: pages[tab.name].getState().contains(pyatspi.STATE_SHOWING))
        faults += ["on the %s tab: %s" % (tab.name, where) for where in unnamed(pyatspi, app)]
    # The list is read too: it has the rows given.
    rows = [cell.name for table in find(pyatspi, app, "tree") for cell in find(
        pyatspi, table, "table cell")]
    if not any("one.mp3" in name for name in rows):
        faults.append("the list's cells name no track: %r" % rows[:20])
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    if importlib.util.find_spec("pyatspi") is None:
        print("missing (scripts/setup.sh installs it): python3-pyatspi")
        return 1
    folder = tempfile.mkdtemp(prefix="tessellon-a11y-")
    d = Desktop(os.path.abspath(args.program))
    try:
        d.start_accessibility()
        os.environ.update({key: d.env[key] for key in (
            "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR")})
        files = [Fixtures(folder).tone(name, 1) for name in ("one.mp3", "two.mp3")]
        program = d.start(*files)
        d.window(MAIN)
        faults = run(program)
        for fault in faults:
            print("no name: " + fault)
        print("FAIL" if faults else "PASS", "every control shown has a name")
        return 1 if faults else 0
    except Exception:
        traceback.print_exc()
        if d.app is not None:
            print("program output:\n" + d.output())
        return 1
    finally:
        d.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
