/*
 * The message box for the engine's refusals.
 */
#include "present/refusal_message.h"

#include <cassert>
#include <string>

#include "engine/root_set.h"
#include "tui/message.h"

void ShowRefusal(Refusal refusal, int maxDegree) {
  if (refusal != Refusal::None && refusal != Refusal::Stopped) {
    ShowMessage(RefusalText(refusal, maxDegree));
  }
}

void ShowRefusal(Refusal refusal) {
  assert(refusal != Refusal::DegreeAboveLimit);
  // The limit passed here is only a filler, since the one refusal whose text names it is excluded
  // by the assertion.
  ShowRefusal(refusal, DefaultMaxDegree);
}

// Keeps the command loop from showing the same refusal a second time.
Refusal StopOnly(Refusal refusal) {
  return refusal == Refusal::Stopped ? Refusal::Stopped : Refusal::None;
}

void ShowRootSetFull(int maxDegree) {
  ShowMessage("Only " + std::to_string(maxDegree) + " Roots can be Stored");
}
