/*
 * The standard message box, as seen by code below the screen layer.
 *
 * ShowMessage shows a short text (at most 73 characters) in a framed box on
 * rows 23 to 25, waits for one key and restores the screen. The engine
 * declares only this, so that it stays free of every screen header; the
 * screen layer defines it, and the engine's own tests link a recorder.
 */
#pragma once

#include <string>

void ShowMessage(const std::string& message);
