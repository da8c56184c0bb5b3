/*
 * The recorder (-w FILE): every input the emulated PC takes is appended to
 * FILE in the key notation, with a line end after each <Enter>, after a
 * first line naming the version and the options that change results.
 */
#pragma once

#include <string>

// Opens path for appending and writes header and a line end; from then on
// the PC's input tap records. False, reported on standard error, when the
// file cannot be opened or is the script being played.
bool StartRecording(const std::string& path, const std::string& header);

// Ends the last line of the record and closes it (at the program's end).
// False when some of the record could not be written: that was said
// (SayMessage) when it failed, and the rest of the session went unrecorded.
bool FinishRecording();
