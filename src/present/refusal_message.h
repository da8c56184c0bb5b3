/*
 * How the user hears of an engine refusal: its text in the message box,
 * with the run's root limit where a text names it.
 */
#pragma once

#include "engine/refusal.h"

// Shows the refusal's text, the refusal of a higher degree naming maxDegree
// (the run's root limit); nothing for none or a stop (the command loop
// reports a stop once the command has ended).
void ShowRefusal(Refusal refusal, int maxDegree);
// The same for an operation that refuses no degree (DegreeAboveLimit is a
// broken invariant here).
void ShowRefusal(Refusal refusal);

// Stopped for a stop, None for any other refusal: what a command that has
// shown a refusal itself still returns to the command loop.
Refusal StopOnly(Refusal refusal);

// A root set is full: "Only 11 Roots can be Stored", with the run's limit.
void ShowRootSetFull(int maxDegree);
