/*
 * The one-line hint of the extended mode's fields: why a key was refused,
 * written over row 25 until the next key, the row's cells kept under it.
 */
#pragma once

#include <string>

#include "tui/screen_draw.h"

struct FieldHint {
  BlockBuffer saved;  // row 25 as it was; none while no hint is shown
};

// Rings the bell (while beep is set) and shows the hint.
void ShowFieldHint(FieldHint& hint, const std::string& text, bool beep);
// Puts row 25 back when a hint is shown.
void ClearFieldHint(FieldHint& hint);
