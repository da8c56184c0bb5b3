/*
 * One piece of input handed to the PC by a host: a key, a mouse event, or
 * the break key (pc/input_types.h), played into the keyboard or the mouse
 * driver; and the tap that hears each input as the PC takes it
 * (pc/input_tap.h).
 */
#pragma once

#include "pc/input_tap.h"
#include "pc/input_types.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

// Host side: hands the event to the keyboard (the break as Ctrl-C) or the
// mouse driver.
void PlayInput(const InputEvent& event);

// Whether the event is due at a break check: <Break>, and with ctrlC also a
// break key.
bool BreakNow(const InputEvent& event, bool ctrlC);
