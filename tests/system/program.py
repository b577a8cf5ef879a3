"""The running program as the real-window steps see it: its application on the
accessibility bus, its main window and that window's X frame, and what it
leaves outside itself (the clipboard, files, processor time)."""

import os
import re
import subprocess
import time

import a11ydrive as a11y
import a11yinput as ui
from a11ydrive import DriveError

MAIN = "Marrowgate"
FIGURE = re.compile(r"^-?[0-9][0-9.,]*$")


class Program:
    """The program running as pid; its main window is waited for on first use."""

    def __init__(self, pid, work):
        self.pid = pid
        self.work = work
        self.window_manager = window_manager_running()
        self._app = None
        self._window = None
        self.wid = None
        self.first_frame = None
        self.scale = 1.0

    @property
    def app(self):
        if self._app is None:
            self._app = a11y.wait_application(MAIN, self.pid)
        return self._app

    @property
    def window(self):
        """The main window: mapped on the X server with its title (its frame as
        first mapped is kept), then showing over AT-SPI and active."""
        if self._window is None:
            self.wid = a11y.wait_for(lambda: ui.x_windows(MAIN, self.pid) or self._still_running(),
                                     f"the program's X window titled {MAIN!r}")[0]
            self.first_frame = outer_frame(self.wid)
            self._window = a11y.wait_window(self.app, MAIN)
            self.scale = ui.device_scale(self._window)
            self.activate(self._window)
        return self._window

    def _still_running(self):
        if a11y.process_ended(self.pid):
            raise DriveError("the program ended before it showed its window")
        return None

    def activate(self, window):
        """Waits until the window has the keyboard. Under a window manager
        that is the manager's doing; without one, Qt takes the keyboard when
        the window is clicked, here on its first caption, which does nothing."""
        if not self.window_manager and not a11y.has_state(window, a11y.Atspi.StateType.ACTIVE):
            ui.click_centre(a11y.wait_find(window, "Principal Amount:", "label"), 1, self.scale)
        a11y.wait_active(window)

    def box(self, name):
        return a11y.wait_find(self.window, name, "text")

    def type_into(self, name, value):
        self.activate(self.window)
        ui.type_text(self.box(name), value)

    def button(self, name, window=None):
        return a11y.wait_find(window or self.window, name, "push button")

    def emi(self):
        """The EMI as a screen reader reads it: the value its caption labels."""
        return a11y.labelled(self.window, "EMI Amount:")

    def grid(self):
        return a11y.wait_find(self.window, "Repayment schedule", "tree")

    def calculate(self):
        """Presses Calculate EMI and waits until the EMI shows another figure,
        which the same command puts there with the schedule; returns it."""
        emi = self.emi()
        before = a11y.text_of(emi)
        a11y.press(self.button("Calculate EMI"))
        return self.wait_new_emi(emi, before)

    def wait_new_emi(self, emi, before):
        return a11y.wait_text(emi, lambda t: t != before and FIGURE.match(t) is not None,
                              f"to show an EMI other than {before!r}")

    def save_through_dialog(self, title, path):
        """Fills the file dialog's "File name:" and presses Save; waits until
        the dialog has gone and the program has written and closed the file."""
        dialog = a11y.wait_window(self.app, title)
        a11y.set_text(a11y.wait_find(dialog, "File name:", "text"), path)
        a11y.press(self.button("Save", dialog))
        a11y.wait_window_gone(self.app, title)
        a11y.wait_for(lambda: os.path.isfile(path) and os.path.getsize(path) > 0
                      and not open_by(self.pid, path), f"{path} written and closed")

    def windows_seen(self):
        """The program's windows as AT-SPI lists them, for a failure's message."""
        if self._app is None or a11y.process_ended(self.pid):
            return None
        try:
            return a11y.window_names(self._app)
        except a11y.GLib.Error:
            return None

    def wait_ended(self, what, timeout):
        a11y.wait_for(lambda: a11y.process_ended(self.pid), f"the program to end {what}", timeout)


# --- outside the program -----------------------------------------------------


def window_manager_running():
    """Whether a window manager runs: it names a window of its own on the root."""
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True).stdout
    return "window id #" in root


def outer_frame(wid):
    """The window's outer rectangle (width, height, left, top): its client
    area grown by the frame a window manager gives it (_NET_FRAME_EXTENTS)."""
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True,
                          check=True).stdout

    def field(name):
        return int(re.search(rf"^\s*{name}:\s*(-?\d+)$", info, re.M).group(1))

    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    w, h = field("Width"), field("Height")
    extents = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True).stdout
    left = right = top = bottom = 0
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    if found:
        left, right, top, bottom = (int(v) for v in found.groups())
    return w + left + right, h + top + bottom, x - left, y - top


def screen_size():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
    return (int(re.search(r"^\s*Width:\s*(\d+)$", info, re.M).group(1)),
            int(re.search(r"^\s*Height:\s*(\d+)$", info, re.M).group(1)))


def error_boxes():
    """The visible "Application Error" message boxes."""
    return len(ui.x_windows("Application Error"))


def clipboard():
    """The clipboard's text, or None while it cannot be read."""
    read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True)
    return read.stdout.decode("utf-8", "replace") if read.returncode == 0 else None


def set_clipboard(text):
    """Puts a text of the test's own on the clipboard and waits until it reads back."""
    # xclip stays behind to serve the text until the program takes the
    # clipboard: it must not hold the test's output open meanwhile.
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    a11y.wait_for(lambda: clipboard() == text, f"the clipboard to hold {text!r}",
                  describe=lambda: repr(clipboard()))


def wait_clipboard_change(before, what):
    """Waits until the clipboard holds something other than before; returns it."""

    def probe():
        now = clipboard()
        return (now,) if now is not None and now != before else None

    return a11y.wait_for(probe, f"the clipboard to change ({what})",
                         describe=lambda: repr(clipboard()))[0]


def open_by(pid, path):
    """Whether the process has the file open."""
    real = os.path.realpath(path)
    try:
        descriptors = os.listdir(f"/proc/{pid}/fd")
    except FileNotFoundError:
        return False
    for fd in descriptors:
        try:
            if os.readlink(f"/proc/{pid}/fd/{fd}") == real:
                return True
        except FileNotFoundError:
            continue
    return False


def cpu_ticks(pid):
    """The processor time the process used so far, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime


def wait_idle(pid, timeout=30):
    """Waits until the process has used no processor time for 0.3 s: three
    looks in a row, 0.1 s apart, find its time unchanged."""
    last, quiet = cpu_ticks(pid), 0
    deadline = time.monotonic() + timeout
    while quiet < 3:
        if time.monotonic() > deadline:
            raise DriveError("the program never became idle")
        time.sleep(0.1)
        now = cpu_ticks(pid)
        quiet = quiet + 1 if now == last else 0
        last = now


def wait_busy(pid, before, what, timeout=30):
    """Waits until the process, which had used before ticks, has used
    processor time for 0.3 s: three looks in a row, 0.1 s apart, find its
    time grown; returns the time."""
    busy = 0
    deadline = time.monotonic() + timeout
    while busy < 3:
        if time.monotonic() > deadline:
            raise DriveError(f"{what} is not under way")
        time.sleep(0.1)
        if a11y.process_ended(pid):
            raise DriveError(f"the program ended during {what}")
        after = cpu_ticks(pid)
        busy = busy + 1 if after > before else 0
        before = after
    return before


def lines_of(text):
    """The lines of a text as a file's: a last newline ends a line, it begins none."""
    lines = text.split("\n")
    return lines[:-1] if text.endswith("\n") else lines


def squeezed(line, blanks=" \t"):
    """The line with each run of blanks made one space, as tr -s does."""
    return re.sub(f"[{blanks}]+", " ", line)


def check_pdf(path, patterns, what):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout
    for pattern in patterns:
        if not re.search(pattern, text):
            raise DriveError(f"{what} lacks {pattern}")
