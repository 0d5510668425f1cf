"""Listens on the desktop's accessibility bus as a screen reader does, and writes each
notification that appears, one line each: what Orca reads out without the focus moving."""

import sys

import pyatspi


def heard(event):
    if not event.detail1:
        return
    try:
        if event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        name = event.source.name
    except Exception:  # the object may be gone already; a reader would skip it too
        return
    print(name, flush=True)


pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
print("listening", file=sys.stderr, flush=True)
pyatspi.Registry.start()
