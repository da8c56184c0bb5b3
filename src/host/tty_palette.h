/*
 * The PC's 16 text colours on terminal colours: the VGA palette's nearest
 * xterm-256 entries, or the 16 ANSI colours in their own order.
 */
#pragma once

#include <cstdint>

// Terminal colour number of PC colour 0..15 for a terminal of that many colours (8, 16 or 256).
int TerminalColour(uint8_t pcColour, int terminalColours);
