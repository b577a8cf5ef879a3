"""Keys, clicks and pop-up menus for a program driven by accessible name (a11ydrive.py).

xdotool presses the keys and makes the clicks, at positions that AT-SPI
gives; each is followed by a wait on what it should change.
"""

import re
import subprocess
import time

from a11ydrive import (Atspi, DriveError, all_selected, children, focus, has_state, showing,
                       shown_since, text_of, wait_active, wait_for)

# --- keys and clicks --------------------------------------------------------


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keys(*names):
    """Presses keys (xdotool's names: ctrl+l, Return, Menu) where the focus is."""
    xdotool("key", "--clearmodifiers", *names)


def type_keys(text):
    xdotool("type", "--delay", "15", text)


def keys_to(window, *names, timeout=None):
    """Presses keys once the window is active, so that they reach it."""
    wait_active(window, timeout)
    keys(*names)


def x_windows(title, pid=None):
    """The visible X windows with exactly that title (of that process, if given).

    xdotool gives up on the whole search with an X error when a window goes
    away under it (a menu closing as a dialog opens): the search is then
    made again, never taken for "none".
    """
    args = ["xdotool", "search", "--all", "--onlyvisible", "--name", f"^{re.escape(title)}$"]
    if pid is not None:
        args[3:3] = ["--pid", str(pid)]

    def search():
        found = subprocess.run(args, capture_output=True, text=True)
        return None if "X Error" in found.stderr else (found.stdout.split(),)

    return wait_for(search, f"a complete search for X windows titled {title!r}")[0]


def device_scale(window):
    """Screen pixels per position that Qt reports over AT-SPI.

    Qt 6.4 reports positions in its device-independent pixels: with
    QT_SCALE_FACTOR=2 they are half the screen's. The window's width on the X
    server over its width as reported gives the factor.
    """
    title = window.get_name()
    reported = window.get_extents(Atspi.CoordType.SCREEN).width
    for wid in x_windows(title):
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        width = re.search(r"^\s*Width:\s*(\d+)", info, re.M)
        if width and reported > 0:
            return int(width.group(1)) / reported
    raise DriveError(f"no X window titled {title!r} to measure the scale on")


def click_centre(acc, button=1, scale=1.0):
    """Clicks the middle of the object, as AT-SPI places it; scale from device_scale.

    Positions are screen positions: Qt 6.4 reports window-relative ones the
    same as screen ones.
    """
    ext = acc.get_extents(Atspi.CoordType.SCREEN)
    if ext.width <= 0 or ext.height <= 0:
        raise DriveError(f"{acc.get_role_name()} {acc.get_name()!r} has no area on the screen")
    x = round((ext.x + ext.width / 2) * scale)
    y = round((ext.y + ext.height / 2) * scale)
    # No --sync: it waits for the pointer to move, which it never does when
    # it is there already. XTest delivers the motion before the click anyway.
    xdotool("mousemove", str(x), str(y), "click", str(button))


def type_text(acc, value, timeout=None):
    """Types into a box as a person would: focus, select all, type; waits until it reads back."""
    focus(acc, timeout)
    keys("ctrl+a")
    wait_for(lambda: not text_of(acc) or all_selected(acc), f"{acc.get_name()!r} all selected",
             timeout)
    type_keys(value)
    wait_for(lambda: text_of(acc) == value, f"{acc.get_name()!r} to read {value!r} after typing",
             timeout, lambda: repr(text_of(acc)))


# --- pop-up menus ----------------------------------------------------------


def open_popup(opener, timeout=None):
    """Runs opener() (a right click, the Menu key) and waits for the pop-up menu it opens."""
    since = time.monotonic()
    opener()

    def probe():
        for acc in shown_since(since):
            if acc.get_role_name() in ("popup menu", "menu") and showing(acc):
                return acc
        return None

    def seen():
        return [f"{a.get_role_name()} {a.get_name()!r}" for a in shown_since(since)] or \
            "nothing shown"

    return wait_for(probe, "a pop-up menu to open", timeout, seen)


def menu_entries(menu):
    return [c for c in children(menu) if c.get_role_name() != "separator"]


def choose(menu, entry, timeout=None):
    """Chooses a menu entry by name as the keyboard does: Down until the entry
    is highlighted (Qt marks it focused), then Return; waits until the menu
    has closed.

    The entry's Press action would run it too, but Qt 6.4 then leaves the
    menu open, and an entry that opens a modal dialog holds the call up until
    the dialog closes.
    """
    items = menu_entries(menu)
    names = [i.get_name() for i in items]
    if entry not in names:
        raise DriveError(f"the menu {menu.get_name()!r} has no entry {entry!r}, only {names}")
    if not has_state(items[names.index(entry)], Atspi.StateType.ENABLED):
        raise DriveError(f"the menu entry {entry!r} is disabled")

    def highlighted():
        for item in items:
            if has_state(item, Atspi.StateType.FOCUSED):
                return item.get_name()
        return None

    for _ in range(len(items) + 1):
        current = highlighted()
        if current == entry:
            break
        keys("Down")
        wait_for(lambda: highlighted() not in (None, current), "the menu's highlight to move",
                 timeout, lambda: repr(highlighted()))
    else:
        raise DriveError(f"Down never reached {entry!r} in {names}")
    keys("Return")
    wait_for(lambda: not showing(menu), f"the menu to close after choosing {entry!r}", timeout)


def close_popup(menu, timeout=None):
    keys("Escape")
    wait_for(lambda: not showing(menu), "the menu to close", timeout)
