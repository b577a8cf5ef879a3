#!/usr/bin/env python3
"""Independent reference for the loan engine's repayment schedules.

Written from the rules alone, with nothing shared with the C++ engine:
Python floats (IEEE doubles) for the arithmetic, an exact rational power
rounded once to the nearest double, Python's round() (half to even on the
double) for the cent reads, and the standard datetime/calendar modules for
the calendar months. Run it to regenerate the CSV beside it:

    python3 amortization_reference.py > amortization_reference.csv

One CSV line per schedule row. Each loan's rows are its instalments in order,
then the totals row (number 0, date serial 0). Amounts are the values as read
(rounded to cents); emi_stored is the unrounded instalment, the same on every
line of a loan. The iso column is for human readers only.
"""

import calendar
import csv
import datetime
import sys
from fractions import Fraction

DAY_ZERO = datetime.date(1899, 12, 30)

# principal, tenure (months), annual rate in percent, start (date, seconds into the day)
LOANS = [
    (100000.0, 12, 12.0, (2024, 1, 31), 0),
    (1000.0, 1, 12.0, (2024, 1, 31), 0),
    (250000.0, 360, 6.5, (2024, 1, 31), 0),
    (100000.0, 360, 4.0, (2000, 2, 29), 0),
    (25000.0, 60, 5.5, (2023, 8, 31), 13 * 3600 + 30 * 60),
    (350000.0, 480, 7.25, (1999, 12, 31), 0),
    (12345.67, 37, 0.99, (1850, 6, 15), 6 * 3600),
]


def cents(value):
    """Scale by 100, round half to even, scale back (all on doubles)."""
    return round(value * 100.0) / 100.0


def power(base, exponent):
    """base ** exponent for an integer exponent, exact, then rounded once."""
    return float(Fraction(base) ** exponent)


def add_months(start, months):
    """Calendar-month step: day clamped to the target month's length."""
    index = start.year * 12 + (start.month - 1) + months
    year, month0 = divmod(index, 12)
    month = month0 + 1
    day = min(start.day, calendar.monthrange(year, month)[1])
    return datetime.date(year, month, day)


def serial(day, seconds):
    """Days since 30 December 1899; before it the fraction still counts forward in time
    of day but is subtracted from the (negative) day count."""
    days = (day - DAY_ZERO).days
    fraction = seconds / 86400.0
    return days + fraction if days >= 0 else days - fraction


def schedule(principal, tenure, rate, start, seconds):
    r = (rate / 100.0) / 12.0
    a = r * principal
    b = power(r + 1.0, tenure)
    emi = a * (b / (b - 1.0))

    rows = []
    balance = principal
    for k in range(1, tenure + 1):
        due = add_months(start, k)
        opening = balance
        interest = r * balance
        principal_part = emi - interest
        balance = balance - cents(principal_part)
        if k == tenure:
            balance = 0.0
        rows.append((k, due, serial(due, seconds), opening, emi, interest, principal_part, balance))

    total_principal = 0.0
    total_interest = 0.0
    for row in rows:
        total_principal = cents(row[6]) + total_principal
    for row in rows:
        total_interest = cents(row[5]) + total_interest
    rows.append((0, DAY_ZERO, 0.0, 0.0, 0.0, total_interest, total_principal,
                 total_principal + total_interest))
    return emi, rows


def main():
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["principal", "tenure", "rate", "start_serial", "emi_stored",
                  "number", "iso", "serial", "opening", "emi", "interest", "principal_amt",
                  "closing"])
    for principal, tenure, rate, ymd, seconds in LOANS:
        start = datetime.date(*ymd)
        emi, rows = schedule(principal, tenure, rate, start, seconds)
        for number, due, ser, opening, row_emi, interest, principal_part, closing in rows:
            out.writerow([repr(principal), tenure, repr(rate), repr(serial(start, seconds)),
                          repr(emi), number, due.isoformat(), repr(ser),
                          f"{cents(opening):.2f}", f"{cents(row_emi):.2f}",
                          f"{cents(interest):.2f}", f"{cents(principal_part):.2f}",
                          f"{cents(closing):.2f}"])


if __name__ == "__main__":
    main()
