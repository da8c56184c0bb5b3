/*
 * Giving the terminal back on every way out. The reset bytes and the
 * terminal modes are captured at start so that signal handlers need only
 * write() and tcsetattr(), which are safe there.
 */
#pragma once

// Captures the terminal's modes on fd (before ncurses changes them) and
// installs the exit and signal handlers.
void TtyGuardTerminal(int fd);

// The signal handlers alone, for a run with no terminal (--batch): an
// ending signal removes a save's temporary and ends with 128 + its number.
void TtyGuardSignals();

// A last write of the run's own output before an ending signal ends the
// run (TERM, HUP, INT); it may call only what a signal handler may.
void TtySetEndingWrite(void (*write)());

// Fixes the reset bytes once ncurses knows the terminal (after newterm).
void TtyPrepareReset(const char* extraReset);

// Adds bytes to the reset once the run needs them (a changed cursor shape).
void TtyAddReset(const char* bytes);

// Writes the reset bytes and restores the modes, at most once; never
// blocks or repeats when the terminal is gone.
void TtyEmergencyRestore();

// True once the terminal has been given back.
bool TtyRestored();
void TtyMarkRestored();
