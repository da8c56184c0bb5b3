/*
 * A script played over another host (-s FILE at the terminal): while the
 * script lasts, each of its inputs is handed over when the system waits for
 * a key with none pending, and a <Break> at the next break check; every
 * other call, and every call once the script is used up, goes to the host
 * below. While paused answers true (the screen cannot be seen) the script
 * waits. A break key typed at the keyboard while the script lasts stops
 * it: the rest is dropped, and the keyboard has the session.
 */
#pragma once

#include "pc/host_link.h"
#include "pc/input_event.h"

// From now on the PC calls the script over below; next gives the script's
// input (false when used up).
void PlayScriptOver(const HostLink& below, bool (*next)(InputEvent& event), bool (*paused)());

// Whether a break key at the keyboard stopped the script.
bool ScriptOverStopped();
