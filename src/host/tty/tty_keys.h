/*
 * Terminal keys to PC keys. ncurses decodes escape sequences into key
 * codes (terminfo names, plus the Home/End and Ctrl-cursor forms that
 * terminals send whatever TERM says, registered here); a table maps each
 * key code to the PC key. ESC followed at once by a key is Alt with that
 * key, and so is a letter with the eighth bit set (8-bit meta) as a byte
 * that is no UTF-8, or in UTF-8 from an xterm that sends 8-bit meta; other
 * UTF-8 text (é, ö) becomes code page 437 (characters it lacks
 * are dropped). Mouse events go to the emulated PC's mouse driver. A
 * terminal's report (a late answer to the start-up query, any other control
 * sequence or string that is no key) is dropped whole, never taken for keys.
 * With bracketed paste on (the extended mode), a paste's text goes to the
 * PC as one paste (pc/keyboard.h) behind a marker key.
 */
#pragma once

#include <vector>

#include "pc/keyboard.h"

enum class TtyInput { Keys, Resized, ViewMoved, HangUp };

// Sets the keypad up and the key table (tty_key_table.h); call once after
// ncurses has started on its screen, whose input is the file descriptor
// inputFd.
void TtyKeysInit(int inputFd);

// Waits up to timeoutMs (negative: until input arrives) and appends the
// keys that came; mouse events count as input and go to the PC's mouse.
// Resized reports a changed terminal size (keys may have come too; the rest
// of the input waits for the next call); ViewMoved that Shift-Up or
// Shift-Down moved the view (tty_view), which no key table sees; HangUp the
// end of the terminal.
TtyInput TtyReadKeys(int timeoutMs, std::vector<PcKey>& keys);
