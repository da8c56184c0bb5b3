/*
 * How the user hears of an engine refusal: its text in the message box.
 */
#pragma once

#include "engine/refusal.h"

// Shows the refusal's text; nothing for none or a stop (the command loop
// reports a stop once the command has ended).
void ShowRefusal(Refusal refusal);
