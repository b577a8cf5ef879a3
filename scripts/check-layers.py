#!/usr/bin/env python3
"""Fails, naming the file and the include, when a source includes a header of a room it
may not use (docs/architecture.md draws the rooms and what each may use)."""
import os
import re
import sys

# Each room and the rooms it may include from; a room may always include itself.
MAY_USE = {
    'base': set(),
    'engine': {'base'},
    'input_rules': {'engine', 'base'},
    'planner': {'engine', 'base'},
    'results': {'planner', 'engine', 'base'},
    'chart': {'planner', 'engine', 'base'},
    'report': {'chart', 'results', 'planner', 'engine', 'base', 'platform'},
    'workbook': {'report', 'results', 'planner', 'engine', 'base', 'platform'},
    'platform': {'base'},
    'platform/automation': {'base'},
    'plugins/calc': {'platform/automation', 'base'},
    'controls': {'results', 'base'},
    'shell': {'controls', 'platform', 'base'},
    'planner_window': {'workbook', 'report', 'chart', 'results', 'planner', 'input_rules', 'engine',
                       'controls', 'platform', 'base'},
    'main_window': {'planner_window', 'workbook', 'report', 'chart', 'results', 'planner', 'input_rules',
                    'engine', 'controls', 'platform', 'platform/automation', 'base'},
    'cli': {'workbook', 'report', 'chart', 'results', 'planner', 'input_rules', 'engine', 'base'},
    'app': {'main_window', 'shell', 'controls', 'platform', 'base'},
}
# Only the print and PDF output of the report may use the desktop's services.
REPORT_OUTPUT = {'src/report/ReportOutput.h', 'src/report/ReportOutput.cpp'}
# Likewise only the spreadsheet file's output for the windows.
WORKBOOK_OUTPUT = {'src/workbook/WorkbookOutput.h', 'src/workbook/WorkbookOutput.cpp'}

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    """The room of a header named from src/, the longest known folder first."""
    folder = os.path.dirname(path)
    while folder:
        if folder in MAY_USE:
            return folder
        folder = os.path.dirname(folder)
    return None


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    problems = []
    for root, _, files in os.walk('src'):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            room = room_of(os.path.relpath(path, 'src'))
            if room is None:
                problems.append(f'{path}: in no room of the table')
                continue
            allowed = set(MAY_USE[room]) | {room}
            if room == 'report' and path not in REPORT_OUTPUT:
                allowed.discard('platform')
            if room == 'workbook' and path not in WORKBOOK_OUTPUT:
                allowed.discard('platform')
            with open(path, encoding='utf-8') as source:
                for number, line in enumerate(source, 1):
                    match = include.match(line)
                    if not match or '/' not in match.group(1):
                        continue
                    used = room_of(match.group(1))
                    if used is None:
                        if match.group(1) != 'BuildConfig.h':
                            problems.append(f'{path}:{number}: "{match.group(1)}" is in no room')
                    elif used not in allowed:
                        problems.append(f'{path}:{number}: {room} may not use {used} '
                                        f'("{match.group(1)}")')
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print('every include is of a room its room may use')
    return 0


if __name__ == '__main__':
    sys.exit(main())
