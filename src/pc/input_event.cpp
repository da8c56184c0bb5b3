/*
 * Input handed to the PC: each kind goes to its device.
 */
#include "pc/input_event.h"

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
