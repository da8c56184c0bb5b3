/*
 * Polynomials and root lists typed as text (present/poly_text.h) on one
 * scrolling line. A text that does not read keeps the line as typed, puts
 * the cursor on the fault and names it on the row below; Esc leaves the
 * register as it was. Each leaves the page cleared, as the term-by-term
 * entries do.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#include "present/entry.h"
#include "tui/output_settings.h"

// "Enter Polynomial as Text": p becomes the polynomial typed, in its letter
// (alpha when the text names none); false when Esc cancelled, p unchanged.
bool EnterPolynomialText(const OutputSettings& output, Polynomial& p);
// "Enter Roots as Text": roots become the roots typed, at most maxDegree
// (the run's root limit), and target the monic polynomial having them. Not
// entered when cancelled or when their product was refused (its text shown,
// a stop returned); both are then unchanged.
RootEntryEnd EnterRootsText(const OutputSettings& output,
                            Polynomial& target,
                            RootSetHandle& roots,
                            int maxDegree,
                            StopCheck& stop);
