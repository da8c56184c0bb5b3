/*
 * The signals that end a run, for the terminal and the batch runs alike.
 * Every signal whose default ends the process removes the temporary of a
 * save under way and gives the terminal back, if the run has one.
 */
#pragma once

// Installs the handlers: the ending signals (TERM, HUP, INT) end the run
// with 128 + their number; the others end it as that signal.
void GuardSignals();

// A last write of the run's own output before an ending signal ends the
// run; it may call only what a signal handler may.
void SetEndingWrite(void (*write)());

// What gives the terminal back when a signal ends the run; it may call only
// what a signal handler may. Set before GuardSignals.
void SetSignalRestore(void (*restore)());
