#!/usr/bin/env python3
"""Independent reference for the loan planner's plans.

Written from the planner's rules alone, with nothing shared with the C++
code: Python floats (IEEE doubles) for the arithmetic, an exact rational
power rounded once to the nearest double, Python's round() (half to even on
the double) for the cents, and the standard calendar module for the months.
Run it to regenerate the CSV beside it:

    python3 plan_reference.py > plan_reference.csv

Each case gives one "loan" line (its months in "number", its start in
"serial", then the principal, the rate, the keep rule and the extras written
AMOUNT@FIRST-LAST and parted by "|", in the next four columns), one "row" line
per instalment of the plan and one "summary" line. Amounts are the rounded values, written so that they read back as the
very same doubles; dates are day serials counted from 30 December 1899.
"""

import calendar
import csv
import datetime
import sys
from fractions import Fraction

DAY_ZERO = datetime.date(1899, 12, 30)

# name, principal, months, rate, start, keep, extras [(amount, first, last)]
CASES = [
    ("pays off at 2", 100000.0, 12, 12.0, (2024, 1, 31), "emi", [(90000.0, 2, 2)]),
    ("smaller final instalment", 100000.0, 12, 12.0, (2024, 1, 31), "emi", [(20000.0, 3, 3)]),
    ("keep term one extra", 100000.0, 12, 12.0, (2024, 1, 31), "term", [(20000.0, 3, 3)]),
    ("extra at the last instalment", 100000.0, 12, 12.0, (2024, 1, 31), "emi",
     [(1000.0, 12, 12)]),
    ("extra short of an instalment keep emi", 100000.0, 12, 12.0, (2024, 1, 31), "emi",
     [(500.0, 6, 6)]),
    ("extra short of an instalment keep term", 100000.0, 12, 12.0, (2024, 1, 31), "term",
     [(500.0, 6, 6)]),
    ("same instalment adds up", 100000.0, 12, 12.0, (2024, 1, 31), "emi",
     [(100.0, 5, 5), (250.5, 5, 5), (50.0, 3, 7), (0.1, 5, 5), (0.2, 5, 5)]),
    ("recurring keep emi", 250000.0, 360, 6.5, (2024, 1, 31), "emi", [(200.0, 1, 360)]),
    ("recurring keep term", 250000.0, 360, 6.5, (2024, 1, 31), "term", [(200.0, 13, 120)]),
    ("recurring and lump keep emi", 200000.0, 180, 7.5, (2023, 8, 31), "emi",
     [(150.0, 1, 60), (10000.0, 24, 24)]),
    ("recurring and lump keep term", 200000.0, 180, 7.5, (2023, 8, 31), "term",
     [(150.0, 1, 60), (10000.0, 24, 24)]),
    ("lump pays off mid-term keep term", 25000.0, 60, 5.5, (2023, 8, 31), "term",
     [(500.0, 10, 20), (30000.0, 30, 30)]),
    ("no extras keep term", 100000.0, 12, 12.0, (2024, 1, 31), "term", []),
    ("cents", 12345.67, 37, 0.99, (1850, 6, 15), "emi", [(0.01, 1, 36), (1234.56, 7, 7)]),
]


def cents(value):
    """Scale by 100, round half to even, scale back (all on doubles)."""
    return round(value * 100.0) / 100.0


def power(base, exponent):
    return float(Fraction(base) ** exponent)


def monthly_rate(rate):
    return (rate / 100.0) / 12.0


def emi_of(principal, months, rate):
    r = monthly_rate(rate)
    a = r * principal
    b = power(r + 1.0, months)
    return a * (b / (b - 1.0))


def add_months(start, months):
    index = start.year * 12 + (start.month - 1) + months
    year, month0 = divmod(index, 12)
    day = min(start.day, calendar.monthrange(year, month0 + 1)[1])
    return datetime.date(year, month0 + 1, day)


def serial(day):
    return float((day - DAY_ZERO).days)


def baseline(principal, months, rate):
    """The plain schedule's total interest."""
    r = monthly_rate(rate)
    emi = emi_of(principal, months, rate)
    balance = principal
    total = 0.0
    for k in range(1, months + 1):
        interest = r * balance
        total = cents(interest) + total
        balance = balance - cents(emi - interest)
    return cents(total)


def plan(principal, months, rate, start, keep, extras):
    r = monthly_rate(rate)
    emi = emi_of(principal, months, rate)
    at = [0.0] * (months + 1)
    for amount, first, last in extras:
        for k in range(first, last + 1):
            at[k] += amount
    at = [cents(a) for a in at]

    rows = []
    b = principal
    lowered = False  # an extra has lowered the balance
    for k in range(1, months + 1):
        opening = b
        interest = r * b
        part = emi - interest
        x = at[k]
        done = True
        if k == months and not (keep == "emi" and lowered and cents(part) >= opening):
            closing, x = 0.0, 0.0
        elif cents(part) >= opening:
            part, x, closing = opening, 0.0, 0.0
        elif cents(part) + x >= opening:
            x, closing = opening - cents(part), 0.0
        else:
            b = opening - cents(part) - x
            closing = b
            done = False
            lowered = lowered or x > 0
            if keep == "term" and x > 0:
                emi = emi_of(b, months - k, rate)
        rows.append((k, serial(add_months(start, k)), cents(opening), cents(part),
                     cents(interest), cents(x), cents(closing)))
        if done:
            break

    def total(index):
        t = 0.0
        for row in rows:
            t = t + row[index]
        return cents(t)

    tp, ti, tx = total(3), total(4), total(5)
    summary = (tp, ti, tx, cents(tp + ti + tx), cents(baseline(principal, months, rate) - ti),
               months - len(rows), rows[-1][1], cents(emi))
    return rows, summary


def main():
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["case", "kind", "number", "serial", "opening", "principal", "interest",
                  "extra", "closing", "paid", "interest_saved", "months_saved", "last_emi"])
    for name, principal, months, rate, ymd, keep, extras in CASES:
        start = datetime.date(*ymd)
        rows, s = plan(principal, months, rate, start, keep, extras)
        written = "|".join(f"{a!r}@{f}-{l}" for a, f, l in extras)
        out.writerow([name, "loan", months, repr(serial(start)), repr(principal), repr(rate), keep,
                      written, "", "", "", "", ""])
        for row in rows:
            out.writerow([name, "row"] + [repr(v) for v in row] + ["", "", "", ""])
        tp, ti, tx, paid, saved, months_saved, end, last = s
        out.writerow([name, "summary", len(rows), repr(end), "", repr(tp), repr(ti), repr(tx), "",
                      repr(paid), repr(saved), months_saved, repr(last)])


if __name__ == "__main__":
    main()
