#!/usr/bin/env python3
"""Writes the seed corpora of the readers' fuzz targets into fuzz/corpus/<target>: a few small
files of each format, whole and well formed, for the fuzzer to mutate."""

import hashlib
import io
import pathlib
import struct
import zipfile

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
examples = pathlib.Path(__file__).resolve().parent.parent / "examples" / "sheets"


def seed(target, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def lines(*texts):
    return "".join(t + "\r\n" for t in texts)


# .vtl: the examples, one in the Greek code page, one in UTF-8 with its byte order mark.
for sheet in sorted(examples.glob("*.vtl")):
    seed("vtl", sheet.read_bytes())
seed("vtl", lines("2", "3", "Χ1", "Χ2", "C", "α", "β", "1,5", "2", "1", "3", "", "1")
         .encode("cp1253"))
seed("vtl", b"\xef\xbb\xbf" + lines("1", "2", "x", "C", "ένα", "1e3", "1").encode())

# Delimited text: the first byte chooses the delimiter (tab, semicolon, comma, space).
seed("delimited", b"\x00" + lines("Γ / Σ\tx\ty\tC", "a\t1\t2\t1", "b\t3\t4\t1").encode())
seed("delimited", b"\x01" + lines('Γ / Σ;x;C', 'a;"1;5";1', 'b;"say ""hi""";1').encode("cp1253"))
seed("delimited", b"\x02" + b"\xef\xbb\xbf" + 'k,x\n"a\nb",1\rc,2'.encode())
seed("delimited", b"\x03" + lines("k x y", "a 1", "b 2 3 4").encode())

# .xlsx: one worksheet of shared strings, numbers, a boolean, an error and an inline string.
NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"


def workbook(sheets, shared, stored=False):
    parts = {
        "[Content_Types].xml": '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats'
        '.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd'
        '.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType='
        '"application/xml"/></Types>',
        "_rels/.rels": f'<?xml version="1.0"?><Relationships xmlns="{PKG}"><Relationship Id="rId1"'
        f' Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": f'<?xml version="1.0"?><workbook xmlns="{NS}" xmlns:r="{REL}"><sheets>'
        + "".join(f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
                  for i, (name, _) in enumerate(sheets))
        + "</sheets></workbook>",
        "xl/_rels/workbook.xml.rels": f'<?xml version="1.0"?><Relationships xmlns="{PKG}">'
        + "".join(f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" '
                  f'Target="worksheets/sheet{i + 1}.xml"/>' for i in range(len(sheets)))
        + f'<Relationship Id="rId99" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
        "</Relationships>",
        "xl/sharedStrings.xml": f'<?xml version="1.0"?><sst xmlns="{NS}">'
        + "".join(f"<si><t>{s}</t></si>" for s in shared) + "</sst>",
    }
    for i, (_, data) in enumerate(sheets):
        parts[f"xl/worksheets/sheet{i + 1}.xml"] = (
            f'<?xml version="1.0"?><worksheet xmlns="{NS}"><sheetData>{data}</sheetData>'
            "</worksheet>")
    out = io.BytesIO()
    method = zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED
    with zipfile.ZipFile(out, "w", method) as archive:
        for name, text in parts.items():
            archive.writestr(zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0)), text.encode(),
                             compress_type=method)
    return out.getvalue()


grid = ('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
        '<c r="C1" t="s"><v>2</v></c></row>'
        '<row r="2"><c r="A2" t="s"><v>3</v></c><c r="B2"><v>1.5</v></c><c r="C2"><v>1</v></c></row>'
        '<row r="3"><c r="A3" t="inlineStr"><is><t>β</t></is></c><c r="B3" t="b"><v>1</v></c>'
        '<c r="C3" t="e"><v>#N/A</v></c></row>')
seed("xlsx", workbook([("Δεδομένα", grid)], ["Γ / Σ", "x", "C", "α"]))
seed("xlsx", workbook([("one", '<row r="1"><c r="A1"><v>2</v></c><c r="B1"><v>3</v></c></row>'
                                '<row r="2"><c r="A2"><v>4</v></c><c r="B2"><v>5e-3</v></c></row>'),
                       ("two", grid)], ["a", "b", "c", "d"], stored=True))

# The .xls reader's output: the first byte is the size of the pieces the pipe gives, less one.
def text(tag, value, row=None, column=None):
    data = value.encode()
    place = struct.pack("=II", row, column) if row is not None else b""
    return tag + place + struct.pack("=I", len(data)) + data


seed("xlsstream", b"\x03" + text(b"N", "Φύλλο1") + text(b"N", "two") + b"E")
seed("xlsstream", b"\x00" + text(b"T", "x", 0, 1) + b"D" + struct.pack("=IId", 1, 1, 2.5)
     + text(b"T", "ένα", 1, 0) + b"E")
seed("xlsstream", b"\xff" + text(b"F", "cannot open the file"))

# The prepared report (.vrp), as QDataStream writes it (big-endian, texts in UTF-16).
def qstring(value):
    data = value.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def report(sections, edits=b"\x00\x00\x00\x00"):
    data = struct.pack(">II", 0x56525054, 1)
    data += struct.pack(">ii", 0, 0) + struct.pack(">dddd", 20, 20, 20, 20)  # A4, portrait
    data += qstring("Αναφορά") + struct.pack(">H", ord(",")) + struct.pack(">i", len(sections))
    for caption, columns, rows in sections:
        data += qstring(caption) + b"\x01" + struct.pack(">i", len(columns))
        data += b"".join(qstring(c) for c in columns) + struct.pack(">i", len(rows))
        for label, cells in rows:
            data += qstring(label) + b"".join(qstring(c) for c in cells)
    return data + edits


table = ("Πίνακας 1", ["v1", "v2"], [("A", ["1,000", "2,500"]), ("B", ["-3", ""])])
seed("vrp", report([table]))
seed("vrp", report([table, ("Κενός", [], [])], struct.pack(">iii", 1, 0, 1)
                   + struct.pack(">iiii", 0, -1, -1, -1) + qstring("Νέος τίτλος")))

# Command lines, one argument between each NUL byte.
for line in (["--help"], ["--version"],
             ["--batch", "in.vtl", "--report", "out.pdf", "--x", "1", "--y", "2"],
             ["--batch", "in.xlsx", "--sheet-name", "Φύλλο", "--distance-plot", "d.svg",
              "--configuration-plot", "c.png", "--plot-size", "640x480", "--decimal", ","],
             ["--convert", "in.txt", "out.vtl", "--delimiter", ";", "--out-delimiter", "tab"],
             ["--batch", "in.xls", "--sheet-index", "2", "--report", "r.txt", "--text-frames"]):
    seed("cmdline", "\0".join(line).encode())
