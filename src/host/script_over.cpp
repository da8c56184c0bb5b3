/*
 * The script over a host: one input read ahead, so that a break check can
 * see whether a <Break> comes next.
 */
#include "host/script_over.h"

#include "pc/input_event.h"
#include "pc/keyboard.h"

namespace {

HostLink Below{};
bool (*Next)(InputEvent& event) = nullptr;
InputEvent Ahead;
bool HaveAhead = false;

bool InputLeft() {
  if (!HaveAhead && Next != nullptr) {
    HaveAhead = Next(Ahead);
    if (!HaveAhead) {
      Next = nullptr;
    }
  }
  return HaveAhead;
}

void HandOver() {
  HaveAhead = false;
  PlayInput(Ahead);
}

void PollKeys(int timeoutMs) {
  if (timeoutMs < 0 && KeyboardQueued() == 0 && InputLeft()) {
    HandOver();
    return;
  }
  Below.pollKeys(timeoutMs);
}

void PollBreak() {
  if (InputLeft() && BreakNow(Ahead, false)) {
    HandOver();
    return;
  }
  Below.pollBreak();
}

}  // namespace

void PlayScriptOver(const HostLink& below, bool (*next)(InputEvent& event)) {
  Below = below;
  Next = next;
  HaveAhead = false;
  HostLink link = below;
  link.pollKeys = PollKeys;
  link.pollBreak = PollBreak;
  SetHostLink(link);
}
