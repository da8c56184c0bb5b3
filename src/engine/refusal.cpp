/*
 * The texts of the engine's refusals.
 */
#include "engine/refusal.h"

// The texts are string literals, so the caller never frees them. None and Stopped give the same
// empty text, so callers must test the value itself to tell them apart.
const char* RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
    case Refusal::Stopped:
      return "";
    case Refusal::OrderOutOfRange:
      return "Order out of range";
    case Refusal::DivisionByZero:
      return "Division by Zero Polynomial";
    case Refusal::DivisionStalled:
      return "Division stopped";
    case Refusal::MinusOnePower:
      return "Can not Integrate Polynomial with -1 power in it.";
    case Refusal::DegreeAboveLimit:
      return "Can't find roots of polynomial with degree > 11";
    case Refusal::RootDegreeNotPositive:
      return "Can't find roots of polynomial with degree <= 0";
    case Refusal::RootIterationsExceeded:
      return "Root Iterations > Maximum Iterations";
    case Refusal::RootToleranceNotPositive:
      return "Root Tolerance <= 0";
    case Refusal::RootIterationsNegative:
      return "Maximum Iterations < 0";
    case Refusal::RootCheckFailed:
      return "Root Check Failed";
    case Refusal::NegativePowerAtZero:
      return "Can not Evaluate Polynomial with negative powers at z = 0.";
    case Refusal::ZeroDivisorB:
      return "Can not Divide by B = 0.";
    case Refusal::SubstituteNegativePower:
      return "Can not Substitute into Polynomial with negative powers in it.";
    case Refusal::SubstituteZeroScale:
      return "Can not Substitute with a = 0.";
  }
  // Reached only by a value outside the enumerators; each named one returns inside the switch.
  return "";
}

// Only DegreeAboveLimit depends on the limit: maxDegree 30 gives "degree > 30". The words before
// the number repeat those in the switch and must be kept alike, or the two overloads would differ
// at 11.
std::string RefusalText(Refusal refusal, int maxDegree) {
  if (refusal == Refusal::DegreeAboveLimit) {
    return "Can't find roots of polynomial with degree > " + std::to_string(maxDegree);
  }
  return RefusalText(refusal);
}

// The order keeps its sign, so -3 gives "Division stopped at order -3".
std::string DivisionStalledText(int order) {
  return "Division stopped at order " + std::to_string(order);
}
