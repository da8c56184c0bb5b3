/*
 * Plot sampling: a polynomial evaluated at 501 points along a path between
 * two complex points, drawn as a magnitude, phase or Z-plane graph.
 *
 * The path starts at z1 and advances by a fixed complex step, summed up
 * point after point: for Magnitude along 45 (or 225) degrees with step
 * length |z2 - z1| / 500, for Phase by a step derived from the angle of
 * z2 - z1, for Z-Plane along the real axis (both points real) or the
 * imaginary axis (real parts dropped). The points are (|z|, |w|),
 * (|z|, phase of w) and (Re w, Im w) for w the polynomial's value at z.
 */
#pragma once

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "plot/plot_list.h"
#include "tui/output_settings.h"

inline constexpr int MagnitudePlot = 1;
inline constexpr int PhasePlot = 2;
inline constexpr int ZPlanePlot = 3;

// The 501 points of the plot as one series (markers off, thick off, connect
// on), or an empty list when the path is too short to plot.
PlotList PlotSamples(const Polynomial& p, Complex z1, Complex z2, int kind);

// fixedLabels: grid labels with decimals rather than in exponent form.
void PlotPolynomial(OutputSettings& output,
                    const Polynomial& p,
                    Complex z1,
                    Complex z2,
                    int kind,
                    bool fixedLabels);

// The angle of z in radians, -pi to pi (the negative real axis gives -pi).
long double PhaseAngle(Complex z);
