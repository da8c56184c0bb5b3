/*
 * The terminal host: the emulated PC shown on a Linux terminal through
 * ncursesw. TtyStart takes over the terminal (given streams, or the
 * process's standard input and output); every way out restores it.
 */
#pragma once

#include <cstdio>

// Takes over the terminal on in/out; answers false (terminal untouched)
// when ncurses cannot start on it.
bool TtyStart(FILE* in, FILE* out);

// Puts the terminal back as it was; safe to call more than once.
void TtyRestore();

// After a normal end: puts the terminal back and, where the program had the
// alternate screen, writes the last text page on the normal screen as plain
// text, so that it stays in the scrollback (a terminal without one keeps the
// page as shown).
void TtyFinish();

// Makes this host the one the emulated PC calls (TtyStart does it).
void TtyLinkHost();
