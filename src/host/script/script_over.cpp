/*
 * The script over a host: one input read ahead, so that a break check can
 * see whether a <Break> comes next. Before each input is handed over, the
 * host below gathers what was typed (its break poll, which looks at the
 * terminal only every so often); a break key among it, seen as the break
 * flag it raises, ends the script.
 */
#include "host/script/script_over.h"

#include "pc/input_event.h"
#include "pc/keyboard.h"

namespace {

HostLink Below{};
bool (*Next)(InputEvent& event) = nullptr;
bool (*Paused)() = nullptr;
InputEvent Ahead;
bool HaveAhead = false;
bool Stopped = false;

bool Playing() {
  return HaveAhead || Next != nullptr;
}

void StopScript() {
  Next = nullptr;
  HaveAhead = false;
  Stopped = true;
}

// The host below's break poll; a break key it brings stops the script.
void PollBelowForBreak() {
  bool pending = KeyboardBreakPending();
  Below.pollBreak();
  if (Playing() && !pending && KeyboardBreakPending()) {
    StopScript();
  }
}

bool InputLeft() {
  if (!HaveAhead && Next != nullptr) {
    HaveAhead = Next(Ahead);
    if (!HaveAhead) {
      Next = nullptr;
    }
  }
  return HaveAhead;
}

bool CanPlay() {
  return Paused == nullptr || !Paused();
}

void HandOver() {
  HaveAhead = false;
  PlayInput(Ahead);
}

void PollKeys(int timeoutMs) {
  if (Playing()) {
    int queued = KeyboardQueued();
    PollBelowForBreak();
    if (KeyboardQueued() > queued) {
      return;  // typed meanwhile, to be read first
    }
  }
  if (timeoutMs < 0 && KeyboardQueued() == 0 && CanPlay() && InputLeft()) {
    HandOver();
    return;
  }
  Below.pollKeys(timeoutMs);
}

void PollBreak() {
  if (CanPlay() && InputLeft() && BreakNow(Ahead, false)) {
    HandOver();
    return;
  }
  PollBelowForBreak();
}

}  // namespace

void PlayScriptOver(const HostLink& below, bool (*next)(InputEvent& event), bool (*paused)()) {
  Below = below;
  Next = next;
  Paused = paused;
  HaveAhead = false;
  Stopped = false;
  HostLink link = below;
  link.pollKeys = PollKeys;
  link.pollBreak = PollBreak;
  SetHostLink(link);
}

bool ScriptOverStopped() {
  return Stopped;
}
