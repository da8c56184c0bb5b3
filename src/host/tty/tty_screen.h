/*
 * Drawing the emulated PC on the terminal: the shown text page cell by
 * cell with the PC's colours and glyphs, and its hardware cursor; or the
 * graphics screen while graphics mode is on.
 */
#pragma once

// Sets up colours; call once after ncurses has started.
void TtyScreenInit();

// Brings the terminal up to date with the emulated screen, sending only
// what changed since the last call.
void TtyPresent();

// The terminal changed size or was disturbed: the next present repaints all.
void TtyRepaintAll();

// Whether the terminal is too small for the PC's screen: a present shows
// the request to enlarge it instead.
bool TtyTooSmall();

// What puts the terminal's cursor shape back: the terminal's default
// shape (DECSCUSR 0) once the run changed it, else nothing.
const char* TtyCursorStyleReset();
