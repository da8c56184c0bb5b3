/*
 * One piece of input the PC takes: a key, a mouse event, or the break key
 * taken at a break check. A host may set a tap that hears each one as the
 * PC takes it (a recorder): keys as they are read, mouse events as the
 * system reads them, the break key when a break check takes it. Keys read
 * right after a test found them waiting (typed ahead and drained) are not
 * told.
 */
#pragma once

#include "pc/keyboard.h"
#include "pc/mouse.h"

struct InputEvent {
  enum class Kind : uint8_t { Key, Mouse, Break };
  Kind kind = Kind::Key;
  PcKey key;
  MouseEvent mouse;
};

inline bool operator==(const InputEvent& a, const InputEvent& b) {
  if (a.kind != b.kind) {
    return false;
  }
  switch (a.kind) {
    case InputEvent::Kind::Key:
      return a.key.ch == b.key.ch && a.key.scan == b.key.scan;
    case InputEvent::Kind::Mouse:
      return a.mouse.action == b.mouse.action && a.mouse.column == b.mouse.column &&
             a.mouse.row == b.mouse.row;
    case InputEvent::Kind::Break:
      return true;
  }
  return false;
}

// Host side: hands the event to the keyboard (the break as Ctrl-C) or the
// mouse driver.
void PlayInput(const InputEvent& event);

// Whether the event is due at a break check: <Break>, and with ctrlC also a
// break key.
bool BreakNow(const InputEvent& event, bool ctrlC);

// The tap, or nullptr for none.
void SetInputTap(void (*tap)(const InputEvent& event));

// The PC's side: tells the tap.
void TapInput(const InputEvent& event);
