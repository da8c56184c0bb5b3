/*
 * The PC's mouse driver (interrupt 0x33), as the system uses it: the host
 * installs it when the terminal reports mouse events and hands each press
 * or wheel turn in, at a text cell; the system resets the driver, which
 * forgets what came before, and takes the events that came since.
 */
#pragma once

#include <cstdint>

#include "pc/input_types.h"

inline constexpr uint8_t kMouseInterrupt = 0x33;

// Host side: the driver is there (or not), and an event came.
void MouseInstall(bool installed);
void MousePush(MouseEvent event);

bool MouseInstalled();

// Driver function 0: forgets pending events; answers the number of buttons
// (0 without a driver).
int MouseReset();

bool MouseEventWaiting();
// The oldest pending event; call only while one is waiting.
MouseEvent MouseReadEvent();

// The console's waits for a key or a mouse event are in pc/console.h.
