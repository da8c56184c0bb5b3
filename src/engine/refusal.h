/*
 * What an engine operation refused, as it returns it. The engine shows
 * nothing: the caller decides how the user hears of a refusal (the shell
 * shows RefusalText in the message box). An operation that refuses leaves
 * its result as it was, unless its own comment says otherwise.
 */
#pragma once

#include <string>

enum class Refusal {
  None,                   // done
  Stopped,                // the stop check ended it (stop_check.h); no text of its own
  OrderOutOfRange,        // an order would leave -32768..32767
  DivisionByZero,         // the divisor has no nonzero coefficient
  DivisionStalled,        // its steps stopped coming nearer the order asked (division.h)
  MinusOnePower,          // an integral would pass through order -1
  DegreeAboveLimit,       // too many roots for the root finder
  RootDegreeNotPositive,  // the root finder's refusals (root_finder.h)
  RootIterationsExceeded,
  RootToleranceNotPositive,
  RootIterationsNegative,
  RootCheckFailed,          // a set found above degree 11 failed its check (root_check.h)
  NegativePowerAtZero,      // a negative order evaluated at 0
  ZeroDivisorB,             // quotient and remainder, partial fractions: B = 0
  SubstituteNegativePower,  // C(a x + b) of negative orders
  SubstituteZeroScale,      // C(a x + b) with a = 0
};

// The message box text; empty for None and Stopped.
const char* RefusalText(Refusal refusal);
// The same, the refusal of a higher degree naming maxDegree instead of 11
// (the run's highest degree; maxDegree 11 gives the text above).
std::string RefusalText(Refusal refusal, int maxDegree);
// The text of DivisionStalled, naming the quotient order it stopped at.
std::string DivisionStalledText(int order);
