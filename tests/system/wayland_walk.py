"""The program's walk under weston, for wayland.sh: found over AT-SPI by name,
driven with the Press action, and (with a seat) keys through the compositor.

Run: wayland_walk.py headless|seat PROGRAM_PID WORK_FOLDER, with WAYLAND_DISPLAY
naming the compositor and the buses of with_a11y.sh.
"""

import os
import re
import subprocess
import sys

import a11ydrive as a11y
from a11ydrive import DriveError

MAIN = "Marrowgate"
PLANNER = "Loan Planner - Marrowgate"
PREVIEW = "Print Preview - Marrowgate"


def log(text):
    print(f"wayland: {text}", file=sys.stderr, flush=True)


def cells(rows):
    """Rows of cell texts without the padding of the aligned layouts."""
    return [[c.strip() for c in row] for row in rows]


def calculate(window):
    """Calculate EMI, then the schedule as the grid shows it: one row per month
    and the totals."""
    months = int(a11y.text_of(a11y.wait_find(window, name="Number of months to pay",
                                             role="text")))
    grid = a11y.wait_find(window, name="Repayment schedule")
    a11y.press(a11y.wait_find(window, name="Calculate EMI", role="push button"))
    rows = a11y.wait_for(
        lambda: (lambda r: r if len(r) == months + 1 and r[0][0].strip() == "1" else None)(
            a11y.cell_names(grid)),
        f"the grid to hold {months} months and the totals", describe=lambda: a11y.table_size(grid))
    log(f"calculated: {len(rows)} rows, first {cells(rows)[0]}")
    return months, cells(rows)


def paste():
    """What wl-paste reads from the compositor's clipboard: (status, text)."""
    run = subprocess.run(["wl-paste", "--no-newline"], capture_output=True, text=True, timeout=20)
    return run.returncode, run.stdout if run.returncode == 0 else run.stderr.strip()


def copy_with_seat(window, months, shown):
    """The copy reaches the compositor's clipboard: wl-paste reads the grid's
    rows, as the window shows them."""
    a11y.press(a11y.wait_find(window, name="Copy Results To Clipboard", role="push button"))
    text = a11y.wait_for(lambda: (lambda r: r[1] if r[0] == 0 and r[1] else None)(paste()),
                         "wl-paste to read the copied schedule", describe=paste)
    copied = cells(line.split("\t") for line in text.replace("\r\n", "\n").split("\n"))
    copied = [[c for c in row if c] for row in copied]
    numbered = [row for row in shown[:months]]
    if copied[:months] != numbered:
        raise DriveError(f"the clipboard holds {copied[:2]}..., the grid shows {numbered[:2]}...")
    log(f"wl-paste read the {months} rows the grid shows")


def copy_without_seat(app, window):
    """A compositor without a seat has no clipboard for anyone: the program
    says so in its error report instead of copying into nothing."""
    status, said = paste()
    if status == 0:
        raise DriveError(f"wl-paste read a clipboard on a compositor without a seat: {said!r}")
    a11y.press(a11y.wait_find(window, name="Copy Results To Clipboard", role="push button"))
    report = a11y.wait_window(app, "Application Error")
    labels = a11y.wait_for(lambda: a11y.find_all(report, role="label", only_showing=True),
                           "the report's text")
    texts = [a11y.text_of(label) for label in labels]
    if not any("Can't open Clipboard" in t and "PushButton11_Click" in t for t in texts):
        raise DriveError(f"the error report says {texts}")
    a11y.press(a11y.wait_find(report, name="OK", role="push button"))
    a11y.wait_window_gone(app, "Application Error")
    log("no seat: wl-paste finds no clipboard, and the copy is reported as failed")


def compositor_window():
    """The X window of weston's X11 back-end, which takes the display's keyboard."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          check=True).stdout
    found = re.findall(r"^\s*(0x[0-9a-f]+) \"Weston Compositor", tree, re.M)
    if len(found) != 1:
        raise DriveError(f"{len(found)} weston windows on the display")
    return found[0]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, env=dict(os.environ, WAYLAND_DISPLAY=""))


def keyboard_ready(window):
    """Gives the compositor's window the display's keyboard, then waits until a
    key reaches the program: End and Shift+Home in the principal box select
    its text, which AT-SPI reads. Both are harmless to repeat, as they are
    until weston has passed the keyboard's focus on."""
    xdotool("windowfocus", "--sync", compositor_window())
    box = a11y.wait_find(window, name="Principal Amount", role="text")
    a11y.focus(box)

    def selected():
        xdotool("key", "End", "shift+Home")
        return a11y.wait_for(lambda: a11y.all_selected(box), "the keys to select the box",
                             timeout=2) if a11y.text_of(box) else False

    def probe():
        try:
            return selected()
        except DriveError:
            return False

    a11y.wait_for(probe, "the program to take keys through the compositor")


def planner_and_preview(app, window, months):
    """Ctrl+L opens the planner with the window's loan; Ctrl+P the print preview."""
    xdotool("key", "ctrl+l")
    planner = a11y.wait_window(app, PLANNER, active=True)
    schedule = a11y.wait_find(planner, name="Plan schedule", role="table")
    a11y.wait_for(lambda: a11y.table_size(schedule)[0] == months + 1,
                  f"the plan's schedule to hold {months} months and the totals",
                  describe=lambda: a11y.table_size(schedule))
    log(f"the planner opened with {months} months")
    a11y.press(a11y.wait_find(planner, name="Close", role="push button"))
    a11y.wait_window_gone(app, PLANNER)
    a11y.wait_active(window)
    xdotool("key", "ctrl+p")
    preview = a11y.wait_window(app, PREVIEW, active=True)
    a11y.wait_find(preview, name="Fit width")
    log("the print preview opened")
    xdotool("key", "Escape")
    a11y.wait_window_gone(app, PREVIEW)
    a11y.wait_active(window)
    xdotool("key", "ctrl+q")


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    app = a11y.wait_application(MAIN, pid)
    window = a11y.wait_window(app, MAIN)
    log(f"the window shows on weston ({mode})")
    months, shown = calculate(window)
    if mode == "seat":
        copy_with_seat(window, months, shown)
        keyboard_ready(window)
        planner_and_preview(app, window, months)
    else:
        copy_without_seat(app, window)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except DriveError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        sys.exit(1)
