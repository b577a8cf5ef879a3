#!/usr/bin/env python3
"""Reads an .xlsx file with nothing but the zip and XML readers of Python,
as a second reader beside LibreOffice, and prints what the tests check as
JSON: each sheet's cells (value, type, number format, bold), its frozen
pane, its column widths and whether it holds a drawing; and each chart's
kind and data ranges.

    read_xlsx.py FILE
"""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
}
BUILTIN_FORMATS = {0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00", 14: "mm-dd-yy"}


def main(path):
    book = zipfile.ZipFile(path)
    strings = []
    if "xl/sharedStrings.xml" in book.namelist():
        for si in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
            strings.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    styles = ET.fromstring(book.read("xl/styles.xml"))
    formats = dict(BUILTIN_FORMATS)
    for fmt in styles.findall("m:numFmts/m:numFmt", NS):
        formats[int(fmt.get("numFmtId"))] = fmt.get("formatCode")
    fonts = [font.find("m:b", NS) is not None for font in styles.findall("m:fonts/m:font", NS)]
    xfs = [(int(xf.get("numFmtId", 0)), int(xf.get("fontId", 0)))
           for xf in styles.findall("m:cellXfs/m:xf", NS)]

    workbook = ET.fromstring(book.read("xl/workbook.xml"))
    rels = ET.fromstring(book.read("xl/_rels/workbook.xml.rels"))
    targets = {rel.get("Id"): rel.get("Target") for rel in rels}
    result = {"sheets": [], "charts": []}
    for sheet in workbook.findall("m:sheets/m:sheet", NS):
        target = "xl/" + targets[sheet.get("{%s}id" % NS["r"])]
        root = ET.fromstring(book.read(target))
        cells = {}
        for c in root.iter("{%s}c" % NS["m"]):
            kind = c.get("t", "n")
            v = c.find("m:v", NS)
            if v is None:
                continue
            value = strings[int(v.text)] if kind == "s" else float(v.text)
            numfmt, font = xfs[int(c.get("s", 0))]
            cells[c.get("r")] = {"type": "text" if kind == "s" else "number", "value": value,
                                 "format": formats.get(numfmt, str(numfmt)),
                                 "bold": fonts[font]}
        pane = root.find("m:sheetViews/m:sheetView/m:pane", NS)
        cols = [{"min": int(col.get("min")), "max": int(col.get("max")),
                 "width": float(col.get("width"))} for col in root.findall("m:cols/m:col", NS)]
        result["sheets"].append({
            "name": sheet.get("name"), "cells": cells,
            "frozen": pane.get("topLeftCell") if pane is not None and pane.get("state") == "frozen" else None,
            "columns": cols, "drawing": root.find("m:drawing", NS) is not None})
    for name in sorted(n for n in book.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)):
        chart = ET.fromstring(book.read(name))
        plot = chart.find("c:chart/c:plotArea", NS)
        kinds = [child.tag.split("}")[1] for child in plot if child.tag.endswith("Chart")]
        refs = [f.text for f in chart.iter("{%s}f" % NS["c"])]
        result["charts"].append({"kinds": kinds, "ranges": refs})
    json.dump(result, sys.stdout, indent=1)


if __name__ == "__main__":
    main(sys.argv[1])
