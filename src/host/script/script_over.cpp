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

// The host played over and the script's input ahead.
struct OverState {
  HostLink below{};
  bool (*next)(InputEvent& event) = nullptr;
  bool (*paused)() = nullptr;
  InputEvent ahead;
  bool haveAhead = false;
  bool stopped = false;
};
OverState State;

bool Playing() {
  return State.haveAhead || State.next != nullptr;
}

void StopScript() {
  State.next = nullptr;
  State.haveAhead = false;
  State.stopped = true;
}

// The host below's break poll; a break key it brings stops the script.
void PollBelowForBreak() {
  bool pending = KeyboardBreakPending();
  State.below.pollBreak();
  if (Playing() && !pending && KeyboardBreakPending()) {
    StopScript();
  }
}

bool InputLeft() {
  if (!State.haveAhead && State.next != nullptr) {
    State.haveAhead = State.next(State.ahead);
    if (!State.haveAhead) {
      State.next = nullptr;
    }
  }
  return State.haveAhead;
}

bool CanPlay() {
  return State.paused == nullptr || !State.paused();
}

void HandOver() {
  State.haveAhead = false;
  PlayInput(State.ahead);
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
  State.below.pollKeys(timeoutMs);
}

void PollBreak() {
  if (CanPlay() && InputLeft() && BreakNow(State.ahead, false)) {
    HandOver();
    return;
  }
  PollBelowForBreak();
}

}  // namespace

void PlayScriptOver(const HostLink& below, bool (*next)(InputEvent& event), bool (*paused)()) {
  State.below = below;
  State.next = next;
  State.paused = paused;
  State.haveAhead = false;
  State.stopped = false;
  HostLink link = below;
  link.pollKeys = PollKeys;
  link.pollBreak = PollBreak;
  SetHostLink(link);
}

bool ScriptOverStopped() {
  return State.stopped;
}
