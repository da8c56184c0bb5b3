/*
 * The timed message box and the error tone, with which the field editor and
 * the path dialog refuse what was typed.
 */
#pragma once

#include <cstdint>
#include <string>

// The message box of ShowMessage in fg on bg, shown on a screen blanked by
// setting the text mode again; closes after `delay` ms, or on a key when 0.
void ShowTimedMessage(const std::string& message, uint8_t fg, uint8_t bg, uint16_t delay);

// A 2000 Hz tone for 160 ms.
void ErrorBeep();
