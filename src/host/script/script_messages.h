/*
 * Lines for standard error that the run meets on its way: written at once,
 * or, while a terminal shows the screen, kept until it is given back.
 */
#pragma once

#include <string>

// From now on lines are kept (true) or written at once (false, as at start).
void KeepMessages(bool keep);

// Writes line and a line end to standard error, or keeps it.
void SayMessage(const std::string& line);

// Writes the kept lines in their order; later ones are written at once.
void SayKeptMessages();
