/*
 * The shell's colours, set at start-up and never changed afterwards.
 * ItemColour: menu item texts and the help frame; KeyColour: the marked hot
 * letters, the banner and the cleared screen; ScreenColour: CurrentAttr for
 * the whole run.
 */
#pragma once

#include <cstdint>

extern uint8_t ItemColour;
extern uint8_t KeyColour;
extern uint8_t ScreenColour;
