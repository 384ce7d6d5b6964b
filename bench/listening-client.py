#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A client that listens on the accessibility bus as a screen reader does: it asks for every
event of every application and reads the source's name and role of each, and ends when the
program that started it does."""
import os
import sys

import pyatspi
from gi.repository import GLib

PARENT = os.getppid()


def heard(event):
    try:
        event.source.name, event.source.getRoleName()
    except Exception:  # pylint: disable=broad-except
        pass  # a source gone by the time it is read


def parent_gone():
    if os.getppid() != PARENT:
        pyatspi.Registry.stop()
        return False
    return True


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
GLib.timeout_add_seconds(1, parent_gone)
sys.stdout.write("listening\n")
sys.stdout.flush()
pyatspi.Registry.start()
