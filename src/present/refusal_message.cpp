/*
 * The message box for the engine's refusals.
 */
#include "present/refusal_message.h"

#include "tui/message.h"

void ShowRefusal(Refusal refusal) {
  if (refusal != Refusal::None && refusal != Refusal::Stopped) {
    ShowMessage(RefusalText(refusal));
  }
}
