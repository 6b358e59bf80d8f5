#!/usr/bin/env python3
"""Writes the input of a plane frame of 6 m bays and 3.5 m storeys (rigid joints, fixed
feet) for `tramino --rechnen`: load case g (uniform load on every beam), load case w
(a horizontal force at every storey) and their combination.

    scripts/rahmen_erzeugen.py BAYS STOREYS FILE [JOB]

JOB (default 1) is the job of the PARA block: 5 (eigenfrequencies) adds a mass of 1 t in x
and y at every free node, 4 (buckling) takes the collective 1:1.0 (case g). JOB m writes
job 1 with the same masses and, instead of g, w and their combination, the modal case s of
bench_dynamik: case w as a pulse of 0.2 s (STOSSM, damping 0.05) over the window 0 .. 1 s
at steps of 0.01 s. JOB n writes the same with the case s as the Newmark case of
bench_dynamik instead: a shock table (STOSSZ, damping 0.05) of 0.2 s, integration step
1 ms (block DYNA), every tenth step stored.
Degrees of freedom: 3 * (BAYS + 1) * STOREYS; members: STOREYS * (2 * BAYS + 1).
"""
import sys


def rahmen(felder, geschosse, job=1):
    modal = job in ("m", "n")
    newmark = job == "n"
    if modal:
        job = 5
    nx = felder + 1
    z = ["ORVO", "Rahmen %i x %i" % (felder, geschosse), "6 m Felder, 3.5 m Geschosse", "  ", "KNOT"]
    for j in range(geschosse + 1):
        for i in range(nx):
            z.append("%i  %g  %g" % (j * nx + i + 1, 6.0 * i, 3.5 * j))
    z += ["  ", "STAB"]
    m = 0
    riegel = []
    for j in range(geschosse):
        for i in range(nx):
            m += 1
            z.append("%i  %i  %i" % (m, j * nx + i + 1, (j + 1) * nx + i + 1))
        erster = m + 1
        for i in range(felder):
            m += 1
            z.append("%i  %i  %i" % (m, (j + 1) * nx + i + 1, (j + 1) * nx + i + 2))
        riegel.append((erster, m))
    z += ["  ", "AUFL", "S  1..%i" % nx, "  ", "STAM", "S-235", "  ",
          "QULI", "[cm]", "RQ1  RQ  40 60", "STAQ", "RQ1", "  "]
    if job == 5:
        z += ["MASS", "KT  1.0  %i..%i" % (nx + 1, nx * (geschosse + 1)), "  "]
    if modal:
        z.append("LAFA  s")
        for j in range(geschosse):
            z.append("KH  10.0  %i" % ((j + 1) * nx + 1))
        if newmark:
            z += ["STOSSZ 0.05", "  ", "DYNA", "NPAR 0.001", "STOS", "0  1", "0.2  1", "0.2001  0", "10  0"]
        else:
            z.append("STOSSM 0.05 0.2")
        z += ["  ", "PARA", "    job0 1 0 0 5 0, 0 30 0",
              "    MODE 0 1.0 0.01 0 0", "ENDE", ""]
        return "\n".join(z)
    z.append("LAFA  g")
    for a, b in riegel:
        z.append("GZ  25.0  %i..%i" % (a, b) if b > a else "GZ  25.0  %i" % a)
    z.append("LAFA  w")
    for j in range(geschosse):
        z.append("KH  10.0  %i" % ((j + 1) * nx + 1))
    z += ["LAKO  g+w", "1:1.35  2:1.5", "PARA",
          "    job0 %i 0 0 5 0, 0 30 0" % job]
    if job == 4:
        z.append("    opt2 1")
    z += ["ENDE", ""]
    return "\n".join(z)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write(rahmen(int(sys.argv[1]), int(sys.argv[2]),
                       (sys.argv[4] if sys.argv[4] in ("m", "n") else int(sys.argv[4])) if len(sys.argv) == 5 else 1))
