/*
 * The shown text page as text, for the terminal host's last page and a
 * batch run's --screen.
 */
#pragma once

#include <string>

// The shown text page as plain UTF-8 text: its lines up to the last that is
// not blank (none for a blank page), trailing blanks trimmed.
std::string PageText();
