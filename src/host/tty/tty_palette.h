/*
 * The PC's 16 text colours on terminal colours: the VGA palette's nearest
 * xterm-256 entries, or the 16 ANSI colours in their own order; on a
 * terminal without colours, the attributes that keep the screens'
 * distinctions.
 */
#pragma once

#include <cstdint>

// Terminal colour number of PC colour 0..15 for a terminal of that many colours (8, 16 or 256).
int TerminalColour(uint8_t pcColour, int terminalColours);

// How a PC attribute shows on a terminal without colours.
struct MonoLook {
  bool reverse = false;
  bool bold = false;
};
MonoLook MonoLookOf(uint8_t attr);

// The no-color.org convention: a non-empty NO_COLOR asks for no colours (an
// empty one counts as unset).
bool TtyNoColourAsked();
