/*
 * Input handed to the PC, and the tap: one function pointer, called for
 * each taken input.
 */
#include "pc/input_event.h"

namespace {

void (*Tap)(const InputEvent& event) = nullptr;

}  // namespace

void PlayInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Key:
      KeyboardPush(event.key);
      break;
    case InputEvent::Kind::Mouse:
      MousePush(event.mouse);
      break;
    case InputEvent::Kind::Break:
      KeyboardPush(PcKey{3, 0x2E});
      break;
  }
}

bool BreakNow(const InputEvent& event, bool ctrlC) {
  return event.kind == InputEvent::Kind::Break ||
         (ctrlC && event.kind == InputEvent::Kind::Key && IsBreakKey(event.key));
}

void SetInputTap(void (*tap)(const InputEvent& event)) {
  Tap = tap;
}

void TapInput(const InputEvent& event) {
  if (Tap != nullptr) {
    Tap(event);
  }
}
