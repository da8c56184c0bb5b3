/*
 * The message box for the engine's refusals.
 */
#include "present/refusal_message.h"

#include <string>

#include "pc/max_degree.h"
#include "tui/message.h"

void ShowRefusal(Refusal refusal) {
  if (refusal != Refusal::None && refusal != Refusal::Stopped) {
    ShowMessage(RefusalText(refusal, MaxDegree()));
  }
}

Refusal StopOnly(Refusal refusal) {
  return refusal == Refusal::Stopped ? Refusal::Stopped : Refusal::None;
}

void ShowRootSetFull() {
  ShowMessage("Only " + std::to_string(MaxDegree()) + " Roots can be Stored");
}
