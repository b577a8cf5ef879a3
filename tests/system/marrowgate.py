"""Marrowgate driven in real windows by accessible name, as a user would.

    marrowgate.py --pid PID --work DIR STEP[=ARGUMENT] ...

The steps run in the order given, in this one process, on the program that
runs as PID (started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 under
with_a11y.sh). Controls are found over AT-SPI by their accessible names;
xdotool only presses keys and makes the few real clicks, at positions that
AT-SPI gives. Every wait is on the program's state. A failed step prints a
line starting with FAIL: and ends the run with status 1. The program's exit
status is left to the script that started it.
"""

import argparse
import sys
import time

import a11ydrive as a11y
import loan_steps
import menu_steps
import window_steps
from program import Program

STEPS = {
    "splash-tick": window_steps.step_splash_tick,
    "centred": window_steps.step_centred,
    "window-class": window_steps.step_window_class,
    "loan": window_steps.step_loan,
    "loan-by-keyboard": window_steps.step_loan_by_keyboard,
    "calculate": window_steps.step_calculate,
    "screenshot": window_steps.step_screenshot,
    "copy": window_steps.step_copy,
    "save-text": window_steps.step_save_text,
    "remembered": window_steps.step_remembered,
    "selection": window_steps.step_selection,
    "close-during-export": window_steps.step_close_during_export,
    "quit": window_steps.step_quit,
    "menu-copy": menu_steps.step_menu_copy,
    "menu-key": menu_steps.step_menu_key,
    "menu-pdf": menu_steps.step_menu_pdf,
    "planner-pdf": menu_steps.step_planner_pdf,
    "preview": menu_steps.step_preview,
    "no-error-boxes": menu_steps.step_no_error_boxes,
    "opened-file": loan_steps.step_opened_file,
    "rate-change-by-keyboard": loan_steps.step_rate_change_by_keyboard,
    "compare-two": loan_steps.step_compare_two,
    "close-planner": loan_steps.step_close_planner,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("steps", nargs="+", metavar="STEP[=ARGUMENT]")
    args = parser.parse_args()
    steps = []
    for given in args.steps:
        name, _, argument = given.partition("=")
        if name not in STEPS:
            parser.error(f"unknown step {name!r}; steps: {', '.join(STEPS)}")
        steps.append((name, STEPS[name], argument or None))

    program = Program(args.pid, args.work)
    started = time.monotonic()
    for name, run, argument in steps:
        try:
            run(program, argument)
        except a11y.DriveError as error:
            print(f"FAIL: {name}: {error}", file=sys.stderr)
            seen = program.windows_seen()
            if seen:
                print(f"--- the program's windows: {seen}", file=sys.stderr)
            sys.exit(1)
        print(f"- {name}: done at {time.monotonic() - started:.2f} s", flush=True)


if __name__ == "__main__":
    main()
