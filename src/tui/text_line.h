/*
 * One editable line of text on one screen row, wider than the screen: the
 * row shows the 80 characters from `first`, scrolled to keep the cursor in
 * view. Keys: characters 32 to 254 are inserted at the cursor; Backspace and
 * Del erase; Home, End, Left and Right move; a click on the row puts the
 * cursor on the character clicked; a paste (pc/keyboard.h) is taken as
 * typed.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct TextLine {
  std::string text;
  size_t cursor = 0;  // 0 .. text.size()
  size_t first = 0;   // the first character shown
};

inline constexpr size_t kTextLineLongest = 60000;

// Edits the line on `row` in attr until Enter (true) or Esc (false).
bool EditTextLine(TextLine& line, uint8_t row, uint8_t attr);
