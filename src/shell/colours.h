/*
 * The shell's colours, never changed.
 * ItemColour: menu item texts and the help frame; KeyColour: the marked hot
 * letters, the banner and the cleared screen; ScreenColour: CurrentAttr for
 * the whole run, set at start-up.
 */
#pragma once

#include <cstdint>

inline constexpr uint8_t ItemColour = 0x1E;
inline constexpr uint8_t KeyColour = 0x1F;
inline constexpr uint8_t ScreenColour = 0x5F;
