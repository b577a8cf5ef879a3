"""Drives a Qt 6 program through its accessibility tree (AT-SPI), by name.

Controls are found by role and accessible name: Qt 6.4 exports no object
name over AT-SPI. Every wait polls the program's own state (an application
registered, a window showing and active, an object present, a text read
back, a menu entry highlighted, a file closed) until a deadline, then fails
with a message naming what it waited for and what it saw last. Nothing here
sleeps for a fixed time to let the program catch up. Keys, clicks and
pop-up menus are in a11yinput.py.

Needs Debian's python3-gi and gir1.2-atspi-2.0, so it runs under the system
Python (a pyenv or venv Python lacks the gi module), with the buses that
with_a11y.sh starts and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in the program's
environment.
"""

import os
import signal
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# How often a wait looks again. A look is a few D-Bus round trips of well
# under a millisecond each on an idle machine.
POLL_INTERVAL = 0.03
DEFAULT_TIMEOUT = float(os.environ.get("A11Y_TIMEOUT", "30"))

# libatspi gives up on a call after 800 ms. On a loaded machine Qt can take
# longer to answer, and a press whose reply was given up on may still have
# happened: a retry would press twice. So calls get a generous limit and
# actions are never retried.
Atspi.set_timeout(int(float(os.environ.get("A11Y_CALL_TIMEOUT", "10")) * 1000), 30000)


class DriveError(AssertionError):
    """A wait ran out, or the program did not do what was asked."""


# --- events -----------------------------------------------------------------
# Qt lists only normal windows as the application's children: a pop-up menu
# is in no child list and is learnt of only from the "showing" event it sends
# when it opens. Qt sends a kind of event only while some client listens for
# it. It asks the registry once when it starts and only then subscribes to
# news of later listeners, so a listener registered in between is never
# learnt of. with_a11y.sh therefore keeps one registered from before the
# program starts, and wait_window registers one anew once the window shows,
# which makes Qt read the list again.

EVENTS = ("object:state-changed:showing",)
_shown = []  # (monotonic time, accessible) of objects that became showing


def _on_event(event):
    if event.type == "object:state-changed:showing" and event.detail1 == 1:
        _shown.append((time.monotonic(), event.source))


_listener = Atspi.EventListener.new(_on_event)
for _event in EVENTS:
    _listener.register(_event)
_renewed = set()


def _renew_listener(app):
    key = (app.get_process_id(), app.get_name())
    if key in _renewed:
        return
    _renewed.add(key)
    extra = Atspi.EventListener.new(lambda event: None)
    for event in EVENTS:
        extra.register(event)
        extra.deregister(event)


def shown_since(since):
    """The objects that became showing since then (a monotonic time), latest first."""
    return [acc for when, acc in reversed(_shown) if when >= since]


def pump_events():
    """Dispatches the events that arrived; every look of a wait does it."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(probe, what, timeout=None, describe=None):
    """Polls probe() until it returns something true, and returns that.

    A GLib error from probe (an object gone while the tree changes, a call
    the busy program did not answer in time) counts as "not yet".
    describe() tells what was seen last, for the failure message.
    """
    timeout = DEFAULT_TIMEOUT if timeout is None else timeout
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump_events()
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:
            last_error = error
        if time.monotonic() >= deadline:
            seen = ""
            if describe is not None:
                try:
                    seen = f"; last seen: {describe()}"
                except GLib.Error as error:
                    seen = f"; last seen: unreadable ({error.message})"
            if last_error is not None:
                seen += f"; last error: {last_error.message}"
            raise DriveError(f"timed out after {timeout:g} s waiting for {what}{seen}")
        time.sleep(POLL_INTERVAL)


def process_ended(pid):
    """Whether the process is gone or a zombie its parent has not reaped yet."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return True


# --- reading the tree ------------------------------------------------------


def children(acc):
    out = []
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            out.append(child)
    return out


def has_state(acc, state):
    return acc.get_state_set().contains(state)


def states(acc):
    return [s.value_nick for s in acc.get_state_set().get_states()]


def showing(acc):
    return has_state(acc, Atspi.StateType.SHOWING)


def walk(acc, max_depth=40):
    """The object and its descendants, depth first; not the cells of tables
    and trees, which are read through the Table interface (a long schedule
    has hundreds of thousands)."""
    stack = [(acc, 0)]
    while stack:
        node, depth = stack.pop()
        yield node, depth
        if depth < max_depth and (node is acc or not has_interface(node, "Table")):
            stack.extend((c, depth + 1) for c in reversed(children(node)))


def matches(acc, name=None, role=None, description=None):
    if name is not None and acc.get_name() != name:
        return False
    if role is not None and acc.get_role_name() != role:
        return False
    if description is not None and acc.get_description() != description:
        return False
    return True


def find_all(root, name=None, role=None, description=None, only_showing=False):
    found = []
    for node, _ in walk(root):
        if node is root:
            continue
        if matches(node, name, role, description) and (not only_showing or showing(node)):
            found.append(node)
    return found


def has_interface(acc, name):
    """Whether the object offers an AT-SPI interface (Action, Text, EditableText, Table, ...)."""
    return name in acc.get_interfaces()


def actions(acc):
    if not has_interface(acc, "Action"):
        return []
    return [acc.get_action_name(i) for i in range(acc.get_n_actions())]


def relations(acc):
    """{relation: [targets]}, e.g. "label-for" from a caption to its box."""
    out = {}
    for rel in acc.get_relation_set() or []:
        targets = [rel.get_target(i) for i in range(rel.get_n_targets())]
        out.setdefault(rel.get_relation_type().value_nick, []).extend(targets)
    return out


# --- the application and its windows --------------------------------------


def applications():
    desktop = Atspi.get_desktop(0)
    # Read afresh each time: the list is cached otherwise, and an
    # application that registered later would be missed.
    desktop.clear_cache()
    return children(desktop)


def wait_application(name, pid, timeout=None):
    """The application of that process, registered under name.

    Its objects are then read afresh on every call: libatspi would otherwise
    keep names, states and child lists it read once, and learn of changes
    only through events, which for much of what Qt changes never come.
    """

    def probe():
        for app in applications():
            if app.get_name() == name and app.get_process_id() == pid:
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        if process_ended(pid):
            raise DriveError(f"the program (pid {pid}) ended before it registered")
        return None

    def seen():
        return [f"{a.get_name()} (pid {a.get_process_id()})" for a in applications()] or "none"

    return wait_for(probe, f"the application {name!r} on the accessibility bus", timeout, seen)


def top_levels(app):
    return children(app)


def window_names(app):
    return [f"{w.get_role_name()} {w.get_name()!r} {states(w)}" for w in top_levels(app)] or "none"


def find_window(app, title):
    for win in top_levels(app):
        if win.get_name() == title and showing(win):
            return win
    return None


def wait_window(app, title, timeout=None, active=False):
    """The application's top-level window with that title, showing.

    Qt shows a plain top-level QWidget as a "filler", a QDialog as a
    "dialog": the title alone is matched. With active, it must also have the
    keyboard, as keys are sent to it.
    """

    def probe():
        win = find_window(app, title)
        if win is not None and (not active or has_state(win, Atspi.StateType.ACTIVE)):
            return win
        return None

    window = wait_for(probe, f"a window titled {title!r}" + (", active" if active else ""),
                      timeout, lambda: window_names(app))
    _renew_listener(app)
    return window


def wait_window_gone(app, title, timeout=None):
    return wait_for(lambda: find_window(app, title) is None, f"the window {title!r} to close",
                    timeout, lambda: window_names(app))


def wait_active(window, timeout=None):
    wait_for(lambda: has_state(window, Atspi.StateType.ACTIVE),
             f"the window {window.get_name()!r} to be active", timeout, lambda: states(window))


def wait_find(root, name=None, role=None, description=None, timeout=None):
    """The one showing object below root with that name, role and description."""
    what = " ".join(p for p in (role and f"a {role}", name is not None and f"named {name!r}",
                                description is not None and f"described {description!r}") if p)

    def probe():
        found = find_all(root, name, role, description, only_showing=True)
        if len(found) > 1:
            raise DriveError(f"{len(found)} objects match {what} in {root.get_name()!r}")
        return found[0] if found else None

    return wait_for(probe, f"{what} in {root.get_name()!r}", timeout)


def labelled(root, caption, timeout=None):
    """The object a caption names (Qt: QLabel::setBuddy), e.g. the box after "Principal Amount:".

    Qt names an empty label after its caption, so only a label that labels
    something counts as the caption.
    """

    def probe():
        targets = [t for label in find_all(root, caption, "label", only_showing=True)
                   for t in relations(label).get("label-for", [])]
        if len(targets) > 1:
            raise DriveError(f"the caption {caption!r} labels {len(targets)} objects")
        return targets[0] if targets else None

    return wait_for(probe, f"the object the caption {caption!r} labels in {root.get_name()!r}",
                    timeout)


# --- doing things -----------------------------------------------------------


def do_action(acc, action_name):
    """Runs the named action of the object (Qt names them Press, SetFocus, Toggle, ShowMenu)."""
    names = actions(acc)
    if action_name not in names:
        raise DriveError(f"{acc.get_role_name()} {acc.get_name()!r} has no action "
                         f"{action_name!r}, only {names}")
    if not acc.do_action(names.index(action_name)):
        raise DriveError(f"the action {action_name!r} of {acc.get_name()!r} failed")


def press(acc, timeout=None):
    """Presses a button through its Press action, once it is enabled.

    Qt answers at once and clicks 100 ms later, so a button that opens a
    modal dialog does not hold the call up. Wait for the effect afterwards.
    """
    wait_for(lambda: has_state(acc, Atspi.StateType.ENABLED), f"{acc.get_name()!r} to be enabled",
             timeout)
    do_action(acc, "Press")


def text_of(acc):
    """A text box's text; anything else's name (a label's name is its text
    unless the program gave it an accessible name)."""
    if has_interface(acc, "Text"):
        return acc.get_text(0, -1)
    return acc.get_name()


def set_text(acc, value, timeout=None):
    """Replaces a box's text through EditableText and waits until it reads back.

    Qt sets it as QLineEdit::setText does: no textEdited, no validator.
    type_text goes through the keyboard instead.
    """
    if not has_interface(acc, "EditableText"):
        raise DriveError(f"{acc.get_role_name()} {acc.get_name()!r} is not editable text")
    if not acc.set_text_contents(value):
        raise DriveError(f"setting the text of {acc.get_name()!r} failed")
    wait_for(lambda: text_of(acc) == value, f"{acc.get_name()!r} to read {value!r}", timeout,
             lambda: repr(text_of(acc)))


def wait_text(acc, predicate, what, timeout=None):
    """Waits until the object's text satisfies predicate; returns the text."""

    def probe():
        value = text_of(acc)
        return (value,) if predicate(value) else None

    return wait_for(probe, f"{acc.get_name()!r} {what}", timeout, lambda: repr(text_of(acc)))[0]


def wait_focused(acc, timeout=None):
    wait_for(lambda: has_state(acc, Atspi.StateType.FOCUSED),
             f"{acc.get_role_name()} {acc.get_name()!r} to have the focus", timeout,
             lambda: states(acc))


def focus(acc, timeout=None):
    """Gives the object the keyboard focus (its window must be active).

    Qt implements grabFocus through the SetFocus action, so a tree or table
    view (which lacks it in Qt 6.4) is focused by a click instead.
    """
    do_action(acc, "SetFocus")
    wait_focused(acc, timeout)


def selection(acc):
    """The selected part of a box as (start, end), or None."""
    if acc.get_n_selections() != 1:
        return None
    sel = acc.get_selection(0)
    return sel.start_offset, sel.end_offset


def all_selected(acc):
    return selection(acc) == (0, acc.get_character_count())


def table_size(table):
    return table.get_n_rows(), table.get_n_columns()


def cell(table, row, column):
    """A cell of a table or tree through its Table interface; None out of range."""
    rows, columns = table_size(table)
    if row >= rows or column >= columns:
        return None
    return table.get_accessible_at(row, column)


def cell_names(table, first=0, count=None):
    """Rows of cell texts, from row first on."""
    rows, columns = table_size(table)
    last = rows if count is None else min(rows, first + count)
    return [[table.get_accessible_at(r, c).get_name() for c in range(columns)]
            for r in range(first, last)]


def keep_listening(ready_file):
    """Holds this module's listeners until SIGTERM, writing ready_file once
    they are registered (with_a11y.sh)."""
    loop = GLib.MainLoop()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    with open(ready_file, "w") as out:
        out.write(f"{os.getpid()}\n")
    loop.run()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--keep-listening":
        keep_listening(sys.argv[2])
    else:
        sys.exit("usage: a11ydrive.py --keep-listening READY_FILE")
