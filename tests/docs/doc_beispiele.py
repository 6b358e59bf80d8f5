#!/usr/bin/env python3
"""Runs every input the user documentation shows through the program.

- A fenced block ```tramino is a whole input: `tramino --rechnen` must end with exit 0.
  A fenced block ```erg after it holds lines of its result list that must appear there
  (blanks between the values do not count).
- A table after the comment <!-- zeilen TYP BLOCK --> lists input lines in code spans in its
  last column: each line is put into block BLOCK of a small model of type TYP (below) and
  that input must calculate with exit 0.
Usage: doc_beispiele.py PROGRAM FILE.md ...
"""
import os
import re
import subprocess
import sys
import tempfile

# Small models, one per structure type, into which the lines of a table are put. {BLOCK}
# stands where a block of the table's kind goes; the load lines go into LAFA.
MODELLE = {
    "ORVO": """ORVO
Rahmen für die Zeilen der Anleitung
Knoten 1 und 4 eingespannt

KNOT
1  0.  0.
2  0.  4.
3  6.  4.
4  6.  0.
STAB
1..3  1 2
AUFL
S  1 4
{AUFL}
{FEDE}
{BETT}
{MECH}
{LINK}
STAM
S-235
QULI
STAQ
IPE-300
LAFA  a
KH  1.0  2
LAFA  b
KH  1.0  2
{LAFA}
{LAKO}
{MAMI}
{MASS}
PARA
    job0 1 0 0 5 0, 0 30 0
ENDE
""",
    "ROST": """ROST
Trägerrost für die Zeilen der Anleitung
Knoten 1 eingespannt, 3 4 6 gelenkig

KNOT
1  0.   0.
2  2.5  0.
3  5.   0.
4  0.   3.
5  2.5  3.
6  5.   3.
STAB
1..2  1 2
3..4  4 5
5  1 4
6  2 5
7  3 6
AUFL
S  1
V  3 4 6
{AUFL}
{FEDE}
{BETT}
{MECH}
{LINK}
STAM
S-235
QULI
STAQ
IPE-300
LAFA  a
KV  1.0  2
LAFA  b
KV  1.0  2
{LAFA}
{LAKO}
{MAMI}
{MASS}
PARA
    job0 1 0 0 5 0, 0 30 0
ENDE
""",
    "FAWE": """FAWE
Dreibein für die Zeilen der Anleitung
Fußring, Knoten 1 fest, 2 und 3 verschieblich gelagert

KNOT
1  2.  0.     0.
2  -1. 1.732  0.
3  -1. -1.732 0.
4  0.  0.     3.
STAB
1..3  1 4 1 0
4  1 2
5  2 3
6  3 1
AUFL
XYZ  1
YZ   2
Z    3
{AUFL}
{FEDE}
{LINK}
STAM
S-235
QULI
[cm]
R1  RR  10 0.5
STAQ
R1
LAFA  a
KZ  -1.0  4
LAFA  b
KZ  -1.0  4
{LAFA}
{LAKO}
{MAMI}
{MASS}
PARA
    job0 1 0 0 5 0, 0 30 0
ENDE
""",
    "RAHM": """RAHM
Räumlicher Rahmen für die Zeilen der Anleitung
Knoten 1 und 4 eingespannt

KNOT
1  0.  0.  0.
2  0.  0.  4.
3  6.  0.  4.
4  6.  0.  0.
STAB
1..3  1 2
AUFL
S  1 4
{AUFL}
{FEDE}
{BETT}
{MECH}
{LINK}
STAM
S-235
QULI
STAQ
IPE-300
LAFA  a
KX  1.0  2
LAFA  b
KX  1.0  2
{LAFA}
{LAKO}
{MAMI}
{MASS}
PARA
    job0 1 0 0 5 0, 0 30 0
ENDE
""",
}
KOPF = {"AUFL": "", "FEDE": "FEDE\n", "BETT": "BETT\n", "MECH": "MECH\n", "LINK": "LINK\n",
        "LAFA": "", "LAKO": "LAKO  k\n", "MAMI": "MAMI\n", "MASS": "MASS\n"}


def rechnen(programm, text, name):
    """Calculates one input in a folder of its own; returns (exit code, list, stderr)."""
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, name + ".txt")
        with open(datei, "w", encoding="utf-8") as f:
            f.write(text)
        env = dict(os.environ, TEMP=ordner, QT_QPA_PLATFORM="offscreen")
        lauf = subprocess.run([programm, "--rechnen", datei], capture_output=True, text=True,
                              env=env, timeout=600)
        liste = ""
        erg = os.path.join(ordner, name + "_erg.txt")
        if os.path.exists(erg):
            with open(erg, encoding="utf-8", errors="replace") as f:
                liste = f.read()
        return lauf.returncode, liste, lauf.stderr


def ohne_blanks(zeile):
    return " ".join(zeile.split())


def bloecke(text):
    """Fenced blocks as (language, lines, line number of the fence)."""
    aus, zeilen, i = [], text.split("\n"), 0
    while i < len(zeilen):
        m = re.match(r"^```(\w*)\s*$", zeilen[i])
        if m:
            j = i + 1
            while j < len(zeilen) and not zeilen[j].startswith("```"):
                j += 1
            aus.append((m.group(1), zeilen[i + 1:j], i + 1, j))
            i = j + 1
        else:
            i += 1
    return aus


def tabellenzeilen(text):
    """(type, block, input line, line number) for every code span in the last column of a
    table marked <!-- zeilen TYP BLOCK -->."""
    aus, zeilen = [], text.split("\n")
    for n, z in enumerate(zeilen):
        m = re.match(r"^<!-- zeilen (\w+) (\w+) -->", z)
        if not m:
            continue
        k = n + 1
        while k < len(zeilen) and not zeilen[k].startswith("|"):
            k += 1
        while k < len(zeilen) and zeilen[k].startswith("|"):
            spalten = [s.strip() for s in zeilen[k].strip().strip("|").split("|")]
            if not set(spalten[-1]) <= set("-: "):
                for zeile in re.findall(r"`([^`]+)`", spalten[-1]):
                    aus.append((m.group(1), m.group(2), zeile, k + 1))
            k += 1
    return aus


def main():
    programm, dateien = os.path.abspath(sys.argv[1]), sys.argv[2:]
    fehler, gezaehlt = [], 0
    for pfad in dateien:
        with open(pfad, encoding="utf-8") as f:
            text = f.read()
        bl = bloecke(text)
        liste, ort = None, ""
        for sprache, zeilen, anfang, _ in bl:
            if sprache == "tramino":
                gezaehlt += 1
                code, liste, err = rechnen(programm, "\n".join(zeilen) + "\n", "beispiel")
                ort = f"{pfad}:{anfang}"
                if code != 0:
                    fehler.append(f"{ort}: exit {code}\n{err.strip()}")
                    liste = None
            elif sprache == "erg" and liste is not None:
                # the lines of the list of the input shown last
                inhalt = [ohne_blanks(z) for z in liste.split("\n")]
                for z in zeilen:
                    if z.strip() and ohne_blanks(z) not in inhalt:
                        fehler.append(f"{ort}: die Liste enthält nicht die Zeile: {z.strip()}")
        for typ, block, zeile, nr in tabellenzeilen(text):
            gezaehlt += 1
            teile = {b: "" for b in KOPF}
            teile[block] = KOPF[block] + zeile
            code, _, err = rechnen(programm, MODELLE[typ].format(**teile), "zeile")
            if code != 0:
                fehler.append(f"{pfad}:{nr}: {typ} {block} «{zeile}»: exit {code}\n{err.strip()}")
    for f in fehler:
        print(f, file=sys.stderr)
    print(f"doc_beispiele: {gezaehlt} Eingaben und Zeilen, {len(fehler)} Fehler")
    return 1 if fehler or not gezaehlt else 0


if __name__ == "__main__":
    sys.exit(main())
