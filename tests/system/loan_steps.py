"""Steps through the planner's loan terms, its loan files and the comparison.
Each takes the Program and the step's argument (None when it has none)."""

import re

import a11ydrive as a11y
import a11yinput as ui
from a11ydrive import DriveError
from menu_steps import PLANNER

COMPARE = "Compare Loans - Marrowgate"


def number(text):
    """A figure as the C locale writes it ("300,000.00"), as a float."""
    digits = re.sub(r"[^0-9.]", "", text)
    if not digits:
        raise DriveError(f"{text!r} is no figure")
    return float(digits)


def planner_window(p):
    return a11y.wait_window(p.app, PLANNER)


def step_opened_file(p, principal):
    """The program started with a loan file opens it in the planner: its
    principal amount is in the planner's box."""
    planner = planner_window(p)
    box = a11y.wait_find(planner, "Principal amount", "text")
    a11y.wait_text(box, lambda t: t and number(t) == float(principal),
                   f"the planner's principal to read {principal}")


def step_rate_change_by_keyboard(p, _):
    """The terms' second tab by its mnemonic, "Add rate" by its own, the rate
    and the instalment typed into the new row's cells, Enter: the row is there."""
    planner = planner_window(p)
    p.activate(planner)
    ui.keys_to(planner, "alt+g")
    table = a11y.wait_find(planner, "Rate changes", "table")
    rows_before = a11y.table_size(table)[0]
    ui.keys("alt+a")
    a11y.wait_for(lambda: a11y.table_size(table)[0] > rows_before, "a new rate change row")
    ui.type_keys("7.5")
    ui.keys("Tab")
    ui.type_keys("61")
    ui.keys("Return")
    row = rows_before

    def entered():
        cells = a11y.cell_names(table, row, 1)
        return cells and "7.5" in cells[0][0] and "61" in cells[0][1]

    a11y.wait_for(entered, "the rate change 7.5 from instalment 61 in its row",
                  describe=lambda: repr(a11y.cell_names(table, row, 1)))


def step_compare_two(p, _):
    """Ctrl+K opens the comparison with the planner's loan; Duplicate adds
    a copy, and "Edit in Planner" brings the planner to the front with it: a
    rate typed there shows as a difference in the comparison's table."""
    planner = planner_window(p)
    p.activate(planner)
    ui.keys_to(planner, "ctrl+k")
    compare = a11y.wait_window(p.app, COMPARE, active=True)
    table = a11y.wait_find(compare, "Loans compared", "table")
    a11y.wait_for(lambda: a11y.table_size(table)[1] == 1, "one loan compared",
                  describe=lambda: repr(a11y.table_size(table)))
    a11y.press(p.button("Duplicate", compare))
    a11y.wait_for(lambda: a11y.table_size(table)[1] == 2, "two loans compared",
                  describe=lambda: repr(a11y.table_size(table)))
    rows_before = a11y.table_size(table)[0]
    a11y.press(p.button("Edit in Planner", compare))
    a11y.wait_active(planner)
    tab = a11y.wait_find(planner, "Loan and extra payments", "page tab")
    a11y.do_action(tab, a11y.actions(tab)[0])
    ui.type_text(a11y.wait_find(planner, "Interest rate", "text"), "8.25")
    a11y.wait_for(lambda: a11y.table_size(table)[0] > rows_before,
                  "the rate marked as a difference between the loans",
                  describe=lambda: repr(a11y.cell_names(table)))
    names = " ".join(" ".join(row) for row in a11y.cell_names(table))
    if "8.25" not in names:
        raise DriveError(f"the comparison does not show the rate typed: {names!r}")


def step_close_planner(p, _):
    """Escape closes the planner, and the comparison with it."""
    planner = planner_window(p)
    p.activate(planner)
    ui.keys_to(planner, "Escape")
    a11y.wait_window_gone(p.app, PLANNER)
    a11y.wait_window_gone(p.app, COMPARE)
