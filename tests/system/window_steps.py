"""Steps in the main window (and the splash before it): placement, the loan
typed, Calculate EMI, the results copied and saved, a box's selection, the
close during an export, Ctrl+Q. Each takes the Program and the step's
argument (None when it has none)."""

import os
import re
import subprocess
import time

import a11ydrive as a11y
import a11yinput as ui
import program as prog
from a11ydrive import DriveError

WORKED_FIRST_LINE = "1 2/29/2024 100000 7884.88 1000 92115.12"
WORKED_TOTALS_LINE = " 0 100000.01 6618.53 106618.54"
TEXT_FILE_HEADER = "# \tDate      \tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t"


def check_worked_example(text, where):
    """The worked example's 12 rows and totals, each line ending in a carriage return."""
    lines = prog.lines_of(text)
    ended = sum(1 for line in lines if line.endswith("\r"))
    if ended != 13:
        raise DriveError(f"{where} has {ended} lines, want 13")
    first = prog.squeezed(lines[0].replace("\r", ""))
    if first != WORKED_FIRST_LINE:
        raise DriveError(f"{where}: first line {first!r}")
    last = prog.squeezed(lines[-1].replace("\r", ""))
    if last != WORKED_TOTALS_LINE:
        raise DriveError(f"{where}: totals line {last!r}")


def check_emi(p):
    """The worked example's EMI and end date as a screen reader reads them,
    and the schedule's first row."""
    emi = a11y.text_of(p.emi())
    if emi != "8884.88":
        raise DriveError(f"the EMI reads {emi!r}, want 8884.88")
    end = a11y.text_of(a11y.labelled(p.window, "Loan End Date:"))
    if end != "1/31/2025":
        raise DriveError(f"the end date reads {end!r}, want 1/31/2025")
    rows = a11y.cell_names(p.grid(), 0, 1)
    if not rows or " ".join(rows[0]) != WORKED_FIRST_LINE:
        raise DriveError(f"the schedule's first row reads {rows}")


def step_centred(p, _):
    """The window's outer frame lies in the middle of the screen, to 2
    pixels, and has not moved since the window first showed."""
    p.window  # waited for, with its frame as first mapped
    w, h, x, y = prog.outer_frame(p.wid)
    sw, sh = prog.screen_size()
    dx, dy = 2 * x + w - sw, 2 * y + h - sh
    if not (-4 <= dx <= 4 and -4 <= dy <= 4):
        raise DriveError(f"the {w}x{h} frame at {x},{y} is not centred on the {sw}x{sh} screen")
    if p.first_frame != (w, h, x, y):
        raise DriveError(f"the window moved after it showed: {p.first_frame}, then {(w, h, x, y)}")


def step_window_class(p, app_id):
    """The window's X11 class names the application id, so that the desktop
    matches the window to its menu entry (StartupWMClass)."""
    p.window  # waited for, with its X window
    found = subprocess.run(["xprop", "-id", p.wid, "WM_CLASS"], capture_output=True, text=True)
    if f'"{app_id}",' not in found.stdout:
        raise DriveError(f"the window's class is {found.stdout.strip()!r}, not {app_id!r}")


def step_loan(p, _):
    """The worked example typed into the three boxes."""
    p.type_into("Principal Amount", "100000")
    p.type_into("Number of months to pay", "12")
    p.type_into("Interest rate", "12")


def step_loan_by_keyboard(p, _):
    """The worked example by the keyboard alone: the first box has the focus
    when the window opens, Tab selects the whole of the next box, Enter in a
    box calculates."""
    principal = p.box("Principal Amount")
    a11y.wait_focused(principal)
    ui.keys("ctrl+a")
    for name, value in (("Principal Amount", "100000"), ("Number of months to pay", "12"),
                        ("Interest rate", "12")):
        box = p.box(name)
        a11y.wait_focused(box)
        a11y.wait_for(lambda: not a11y.text_of(box) or a11y.all_selected(box),
                      f"{name!r} all selected")
        ui.type_keys(value)
        a11y.wait_text(box, lambda t, v=value: t == v, f"to read {value!r}")
        if name != "Interest rate":
            ui.keys("Tab")
    emi = p.emi()
    before = a11y.text_of(emi)
    ui.keys("Return")
    p.wait_new_emi(emi, before)
    check_emi(p)


def step_calculate(p, _):
    """Calculate EMI pressed: the worked example's EMI, end date and first row."""
    p.calculate()
    check_emi(p)


def step_screenshot(p, path):
    subprocess.run(["import", "-window", p.wid, path], check=True)


def step_copy(p, _):
    """Copy Results To Clipboard, read from outside the program."""
    prog.set_clipboard("before")
    a11y.press(p.button("Copy Results To Clipboard"))
    copied = prog.wait_clipboard_change("before", "Copy Results To Clipboard")
    with open(os.path.join(p.work, "clipboard.txt"), "w", newline="") as out:
        out.write(copied)
    check_worked_example(copied, "the clipboard")


def step_save_text(p, _):
    """Save Results As Text File through the real save dialog: a header and
    the clipboard's rows, the padding kept."""
    path = os.path.join(p.work, "schedule.txt")
    a11y.press(p.button("Save Results As Text File"))
    p.save_through_dialog("Save", path)
    with open(path, newline="") as saved:
        lines = prog.lines_of(saved.read())
    ended = sum(1 for line in lines if line.endswith("\r"))
    if ended != 14:
        raise DriveError(f"the file has {ended} lines, want 14")
    header = lines[0].replace("\r", "")
    if header != TEXT_FILE_HEADER:
        raise DriveError(f"header: {header!r}")
    with open(os.path.join(p.work, "clipboard.txt"), newline="") as copied:
        clip = prog.lines_of(copied.read())

    def rows(lines):
        return [re.sub(r" $", "", prog.squeezed(line, " \t\r")) for line in lines]

    if rows(lines[1:]) != rows(clip):
        raise DriveError("the file's rows and the clipboard's differ")


def step_remembered(p, _):
    """The typed principal is in the settings at once."""
    with open(os.path.join(os.environ["XDG_CONFIG_HOME"], "Varnholt.conf")) as settings:
        if "Text1=100000" not in settings.read():
            raise DriveError("typed principal not remembered")


def step_selection(p, _):
    """In the principal's box, 123456 with 56 selected: the box's context
    menu opened and closed without a choice leaves the selection, which
    Ctrl+C then copies; Tab to the months' box selects its whole text."""
    principal = p.box("Principal Amount")
    p.type_into("Principal Amount", "123456")
    ui.keys("End", "shift+Left", "shift+Left")
    a11y.wait_for(lambda: a11y.selection(principal) == (4, 6), "56 selected",
                  describe=lambda: a11y.selection(principal))
    ui.close_popup(ui.open_popup(lambda: ui.click_centre(principal, 3, p.scale)))
    prog.set_clipboard("before")
    ui.keys("ctrl+c")
    copied = prog.wait_clipboard_change("before", "Ctrl+C after the context menu")
    if copied != "56":
        raise DriveError(f"after the context menu Ctrl+C copied {copied!r}, want 56")
    ui.keys("Tab")
    a11y.wait_focused(p.box("Number of months to pay"))
    ui.keys("ctrl+c")
    copied = prog.wait_clipboard_change("56", "Ctrl+C in the months' box")
    if copied != "12":
        raise DriveError(f"Tab into the months' box and Ctrl+C copied {copied!r}, want 12")


def step_close_during_export(p, _):
    """The longest schedule exported into the office; once the export has
    kept the program busy for 0.3 s, the window is closed as its window
    manager closes it (Alt+F4). How long the export takes depends on the
    machine, so the close follows what the program does rather than a fixed
    wait. The program must end at once, with no message."""
    p.type_into("Number of months to pay", "32766")
    p.calculate()
    export = p.button("Save Results As Excel File")
    a11y.wait_active(p.window)
    # From here on nothing asks the program anything: the processor time it
    # uses is its own work's.
    prog.wait_idle(p.pid)
    before = prog.cpu_ticks(p.pid)
    a11y.press(export)
    ticks = prog.wait_busy(p.pid, before, "the export")
    if prog.error_boxes():
        raise DriveError("the export reported a failure")
    print(f"busy for 0.3 s, processor time {ticks} ticks, when the window was closed", flush=True)
    start = time.monotonic()
    ui.keys("alt+F4")
    p.wait_ended("after its window was closed during the export", 10)
    print(f"closed during the export: the program ended {time.monotonic() - start:.3f} s after "
          "the close", flush=True)


def step_quit(p, _):
    """Ctrl+Q closes the window, which ends the program."""
    p.activate(p.window)
    ui.keys_to(p.window, "ctrl+q")
    p.wait_ended("after Ctrl+Q", 20)


def step_splash_tick(p, _):
    """"Hide this at next startup" clicked on the splash while it shows."""
    box = a11y.wait_find(p.app, "Hide this at next startup", "check box")
    ui.click_centre(box, 1, ui.device_scale(a11y.wait_window(p.app, prog.MAIN)))
