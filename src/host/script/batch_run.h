/*
 * A batch run (--batch): the scripted host with no terminal. Keys come from
 * the script (-s FILE, else standard input) and are handed over only when
 * the system waits for one; time is the scripted host's virtual clock; the
 * printer is standard output as UTF-8 text.
 */
#pragma once

#include <string>

#include "shell/run_options.h"

// Runs the whole program with the run's options, playing keysFile (empty or
// "-": standard input), recording to recordFile unless it is empty and,
// with screen, writing the last page at the end; answers its exit code
// (batch_exit.h): 0 after
// Exit or when the keys run out at the main menu, 4 when a box that waits
// for a key was shown there, 3 when they run out anywhere else (the last
// page then on standard error), 2 for a bad script or one that cannot be
// read, 1 when standard output or the record cannot be written, 1 and 203
// as an interactive run. Each box shown is written to standard error as
// "olvar: SCRIPT:LINE: TEXT".
int RunBatch(const RunOptions& options,
             const std::string& keysFile,
             const std::string& recordFile,
             bool screen);
