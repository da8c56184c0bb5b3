/*
 * The pieces of input the PC takes, as plain values: a key (both BIOS
 * codes), a mouse event at a text cell, and one input that is either, or
 * the break key taken at a break check. The keyboard, the mouse driver and
 * the input tap all speak in these.
 */
#pragma once

#include <cstdint>

struct PcKey {
  uint8_t ch = 0;
  uint8_t scan = 0;
};

enum class MouseAction : uint8_t { LeftPress, RightPress, WheelUp, WheelDown };

struct MouseEvent {
  MouseAction action = MouseAction::LeftPress;
  uint8_t column = 1;  // 1-based text cell
  uint8_t row = 1;
};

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
