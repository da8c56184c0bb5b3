/*
 * Giving the terminal back on every way out. The reset bytes and the
 * terminal modes are captured at start so that signal handlers need only
 * write() and tcsetattr(), which are safe there.
 */
#pragma once

// Captures the terminal's modes on fd (before ncurses changes them) and
// installs the signal handlers (host/signals.h) with the restore below.
void TtyGuardTerminal(int fd);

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
