/*
 * The texts of the engine's refusals.
 */
#include "engine/refusal.h"

#include "engine/root_finder.h"

const char* RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
    case Refusal::Stopped:
      return "";
    case Refusal::OrderOutOfRange:
      return "Order out of range";
    case Refusal::DivisionByZero:
      return "Division by Zero Polynomial";
    case Refusal::MinusOnePower:
      return "Can not Integrate Polynomial with -1 power in it.";
    case Refusal::DegreeAboveEleven:
      return "Can't find roots of polynomial with degree > 11";
    case Refusal::RootDegreeNotPositive:
      return RootFinderMessage(RootDegreeNotPositive);
    case Refusal::RootIterationsExceeded:
      return RootFinderMessage(RootIterationsExceeded);
    case Refusal::RootToleranceNotPositive:
      return RootFinderMessage(RootToleranceNotPositive);
    case Refusal::RootIterationsNegative:
      return RootFinderMessage(RootIterationsNegative);
  }
  return "";
}
