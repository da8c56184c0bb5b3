#!/usr/bin/python3
"""The Butterworth example's table beside numpy's closed form.

Usage: olvar -x --batch -s docs/examples/butterworth.keys | bench/numpy_frequency.py
Each line of the table (w, dB, degrees) against 20 log10 |1 / B(jw)| and the
unwrapped angle of 1 / B(jw), B evaluated with numpy.polyval in double
precision; prints a few lines side by side and the largest differences.
"""
import sys

import numpy

B = [1, 2.6131259, 3.4142136, 2.6131259, 1]  # highest power first, as polyval takes it

rows = []
for line in sys.stdin:
    parts = line.split()
    if len(parts) == 3:
        try:
            rows.append([float(x) for x in parts])
        except ValueError:
            pass
table = numpy.array(rows)
w = table[:, 0]
h = 1 / numpy.polyval(B, 1j * w)
decibels = 20 * numpy.log10(numpy.abs(h))
degrees = numpy.degrees(numpy.unwrap(numpy.angle(h)))
print(f"{len(w)} samples from {w[0]:g} to {w[-1]:g}")
print(f"{'w':>12} {'olvar dB':>22} {'numpy dB':>22} {'olvar deg':>22} {'numpy deg':>22}")
for k in [0, 100, 200, 249, 250, 300, 400, 499]:
    print(f"{w[k]:12.6g} {table[k, 1]:22.15g} {decibels[k]:22.15g} "
          f"{table[k, 2]:22.15g} {degrees[k]:22.15g}")
print(f"largest difference: {numpy.max(numpy.abs(table[:, 1] - decibels)):.3g} dB, "
      f"{numpy.max(numpy.abs(table[:, 2] - degrees)):.3g} degrees")
