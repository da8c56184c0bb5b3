/*
 * The terminal modes the host switches on for the run and off again at
 * the end: Alt sent as ESC + key (xterm's metaSendsEscape, DECSET 1036, on
 * xterm-like terminals, its previous value saved and put back), and mouse
 * reports through ncurses where the terminal has them.
 */
#pragma once

#include <cstdio>
#include <string>

// Before TtyStart: also ask for bracketed paste (the extended mode).
void TtyWantBracketedPaste();
// Whether bracketed paste is on.
bool TtyBracketedPaste();

// Switches the modes on; call once ncurses has started on the terminal
// that writes to out. Answers whether mouse reports are on.
bool TtyModesStart(FILE* out);

// The bytes that switch the modes off again, for the restore on signals.
std::string TtyModesReset();

// Switches the modes off through ncurses (before endwin).
void TtyModesEnd();

// Whether the terminal sends Alt + letter as a UTF-8 character with the
// eighth bit set (è for Alt-H): xterm itself, by its version answer, whose
// answer to DECRQM says metaSendsEscape is unknown or locked off. Every other
// terminal sends ESC + key for Alt (or was switched to it), so that è is a
// letter there.
bool TtyEightBitMeta();

// Whether the terminal speaks xterm's control sequences (TERM, terminfo, or
// the terminal's own answer to the start-up query).
bool TtyXtermLike();
