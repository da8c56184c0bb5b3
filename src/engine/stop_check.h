/*
 * Stopping a long operation from outside.
 *
 * The engine knows no keys: the shell hands it a check, and the long loops
 * (products, division steps, root iterations, a file's lines) ask
 * StopRequested as they go, which calls the check once per kStopCheckWork
 * units of work. Once the check has answered yes, every StopRequested
 * answers yes until ClearStop, so each loop on the way out abandons its work
 * and the operation leaves its result as it was. An operation reports the
 * stop by returning Refusal::Stopped (refusal.h); OperationStopped is asked
 * once a whole command has ended, to report a stop wherever it came from.
 */
#pragma once

inline constexpr int kStopCheckWork = 4096;

// none: nothing stops.
void SetStopCheck(bool (*check)());
// Counts work units (a product term, a term a division step touches, ...).
bool StopRequested(int work = 1);
bool OperationStopped();
void ClearStop();
