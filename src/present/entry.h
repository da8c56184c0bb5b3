/*
 * The entry dialogs: a complex number, a complex coefficient with its
 * order, and the procedures that build a polynomial term by term and a root
 * set root by root. x, y are the preferred top-left corner of a dialog, 0
 * meaning centred; a dialog that would leave the screen is moved inside.
 */
#pragma once

#include <cstdint>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#include "tui/fields.h"
#include "tui/output_settings.h"

inline constexpr uint8_t kDialogAttr = 0x5F;
inline constexpr uint8_t kLabelAttr = 0x1E;
inline constexpr uint8_t kEntryScreenAttr = 0x1F;

// Each answers false when Esc cancelled it, which only the extended rules
// allow (tui/fields.h). With them a number that does not convert whole
// (pc/dos/dos_number.h: ParseRealStrict) is refused with a message and asked
// again, and an order takes five digits, in -32768..32767.

// "Enter Complex Number": real and imaginary part.
bool EnterComplex(const OutputSettings& output,
                  Complex& value,
                  uint8_t x,
                  uint8_t y,
                  FieldRules rules = FieldRules::Default);
// "Enter Complex Coefficient & Order": the order is asked only when
// |coefficient| > 1e-15 (otherwise 0) and must lie in -4931..4931.
bool EnterTerm(const OutputSettings& output,
               Complex& coefficient,
               int16_t& order,
               uint8_t x,
               uint8_t y,
               FieldRules rules = FieldRules::Default);
// Replaces p (the caller has released it) by the polynomial typed: a
// letter, then terms until a zero coefficient. Cancelled, p holds the terms
// typed so far.
bool EnterPolynomial(OutputSettings& output, Polynomial& p, FieldRules rules = FieldRules::Default);
// How a root entry ended: entered is false when it was cancelled; refusal
// is Stopped when the stop check cut a product of the roots short (the
// entry goes on, for the command to report the stop at its end), else None.
struct RootEntryEnd {
  bool entered = true;
  Refusal refusal = Refusal::None;
};

// Replaces roots and target (both released by the caller) by the roots
// typed until a zero root, and the monic polynomial having them; at most
// maxDegree roots (the run's root limit). Printing is held back until the
// end.
RootEntryEnd EnterRoots(OutputSettings& output,
                        Polynomial& target,
                        RootSetHandle& roots,
                        int maxDegree,
                        StopCheck& stop,
                        FieldRules rules = FieldRules::Default);
