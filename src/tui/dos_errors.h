/*
 * Reporting of DOS file errors.
 *
 * Right after opening, creating or appending to a file, the caller runs
 * CheckIo: it takes the pending I/O result (which taking clears), names a
 * non-zero code in the error box with the bell, and returns the code. Codes 2 to 17 are DOS error
 * numbers, 100 to 106 the run-time's file errors, 150 to 162 the critical device errors.
 */
#pragma once

#include <cstdint>
#include <string>

// Takes the pending I/O result; a non-zero one rings the bell and is shown
// in the error box until a key is pressed. Returns the code.
uint16_t CheckIo();

// The words for a code; codes without an entry get "Unknown Dos I/O Error:  "
// and the code right-aligned in three characters.
std::string IoErrorText(uint16_t code);

// A message box on a freshly blanked screen, closed by one key.
void ShowErrorBox(const std::string& message);
