/*
 * Standard output of a batch run, held in a buffer of its own so that an
 * ending signal can still write it: whole lines go out when the buffer is
 * full and at each wait of the run, everything at its end, and the ending
 * signal's handler writes the whole lines held. What was printed before a
 * signal thus reaches standard output, in whole lines.
 */
#pragma once

#include <string_view>

// Adds text; false (errno set) when standard output could not be written.
bool BatchOutWrite(std::string_view text);

// Writes the whole lines held (at a wait); false (errno set) on failure.
bool BatchOutFlushLines();

// Writes all that is held (at the end); false (errno set) on failure.
bool BatchOutFlushAll();

// For an ending signal's handler: writes the whole lines held, with poll()
// and write() alone; a reader that takes nothing for a second gets no more.
void BatchOutWriteAtSignal();
