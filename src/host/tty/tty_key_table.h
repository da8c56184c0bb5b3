/*
 * The key table: ncurses key codes to PC keys (see tty_keys.h for what
 * becomes what).
 */
#pragma once

#include "pc/keyboard.h"

// Registers the extra key sequences and learns the codes of the extended
// terminfo keys; call once ncurses has started, with its keypad on.
void TtyKeyTableInit();

// The PC key of one ncurses key code (alt: ESC came just before it).
// Answers false for codes that are no key of their own (bytes of a UTF-8
// sequence are assembled across calls) or have no PC key.
bool TtyTranslateKey(int code, bool alt, PcKey& key);

// Whether code is Shift-Up or Shift-Down, which move the view by rows (-1
// up, +1 down) and reach no PC.
bool TtyViewKey(int code, int& rows);

// A byte of its own from 0xC0 (no UTF-8 lead): Alt + letter from a terminal
// that sends 8-bit meta. Ends any UTF-8 sequence being assembled.
bool TtyMetaByteKey(int code, PcKey& key);
