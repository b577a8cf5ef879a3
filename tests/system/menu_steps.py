"""Steps through the grid's context menu, the planner and the print preview.
Each takes the Program and the step's argument (None when it has none)."""

import os

import a11ydrive as a11y
import a11yinput as ui
import program as prog
from a11ydrive import DriveError
from window_steps import check_worked_example

PLANNER = "Loan Planner - Marrowgate"
PREVIEW = "Print Preview - Marrowgate"
PLAN_FIGURE = "The figure of the plan with the extra payments"


def grid_cell(p):
    """A cell of the schedule's first row, away from the check boxes."""
    grid = p.grid()
    return a11y.wait_for(lambda: a11y.cell(grid, 0, 3), "the schedule's first row")


def results_menu(opener):
    menu = ui.open_popup(opener)
    if menu.get_name() != "Results":
        raise DriveError(f"the menu {menu.get_name()!r} opened, not the grid's")
    return menu


def right_click_grid(p):
    cell = grid_cell(p)
    p.activate(p.window)
    return results_menu(lambda: ui.click_centre(cell, 3, p.scale))


def step_menu_copy(p, _):
    """A right click on the grid opens its menu, whose "Copy Results To
    Clipboard" copies the results."""
    prog.set_clipboard("before")
    ui.choose(right_click_grid(p), "Copy Results To Clipboard")
    copied = prog.wait_clipboard_change("before", "the menu's Copy Results To Clipboard")
    check_worked_example(copied, "the clipboard")


def step_menu_key(p, _):
    """The Menu key opens the menu on the grid that has the focus (a click on a cell)."""
    cell = grid_cell(p)
    grid = p.grid()
    p.activate(p.window)
    ui.click_centre(cell, 1, p.scale)
    a11y.wait_for(lambda: a11y.has_state(cell, a11y.Atspi.StateType.FOCUSED)
                  or a11y.has_state(grid, a11y.Atspi.StateType.FOCUSED),
                  "the grid to have the focus")
    ui.close_popup(results_menu(lambda: ui.keys("Menu")))


def step_menu_pdf(p, _):
    """The menu's "Save As PDF…" saves the grid's report."""
    path = os.path.join(p.work, "schedule.pdf")
    ui.choose(right_click_grid(p), "Save As PDF…")
    p.save_through_dialog("Save As PDF", path)
    prog.check_pdf(path, [r"8,?884\.88", r"6,?618\.53", r"106,?618\.54", "Loan Schedule"],
                   "the grid's PDF")


def planner_figure(planner, caption, description):
    """A figure of the planner's results as a screen reader reads it: the
    label after its row's caption with that description, once it shows one."""

    def probe():
        for box in a11y.find_all(planner, "Results", "panel"):
            row = a11y.children(box)
            names = [c.get_name() for c in row]
            if caption in names:
                at = names.index(caption)
                for value in row[at + 1:at + 3]:
                    if value.get_description() == description:
                        text = a11y.text_of(value)
                        return (text,) if prog.FIGURE.match(text) else None
        return None

    return a11y.wait_for(probe, f"a figure {description!r} after {caption!r} in the planner")[0]


def step_planner_pdf(p, _):
    """Ctrl+L opens the planner with the window's inputs; its EMI reads as
    the window's, and its PDF has the EMI and the totals; Escape closes it."""
    ui.keys_to(p.window, "ctrl+l")
    planner = a11y.wait_window(p.app, PLANNER, active=True)
    emi = planner_figure(planner, "EMI:", PLAN_FIGURE)
    if emi != "8,884.88":
        raise DriveError(f"the planner's EMI reads {emi!r}, want 8,884.88")
    path = os.path.join(p.work, "plan.pdf")
    a11y.press(p.button("Save As PDF", planner))
    p.save_through_dialog("Save As PDF", path)
    prog.check_pdf(path, ["Loan Plan", r"8,?884\.88", r"6,?618\.53", r"106,?618\.54",
                          "Months saved"], "the planner's PDF")
    ui.keys_to(planner, "Escape")
    a11y.wait_window_gone(p.app, PLANNER)


def step_preview(p, _):
    """Ctrl+P opens the print preview of the grid; Escape closes it."""
    ui.keys_to(p.window, "ctrl+p")
    preview = a11y.wait_window(p.app, PREVIEW, active=True)
    ui.keys_to(preview, "Escape")
    a11y.wait_window_gone(p.app, PREVIEW)


def step_no_error_boxes(p, _):
    if prog.error_boxes():
        raise DriveError("a command reported a failure")
