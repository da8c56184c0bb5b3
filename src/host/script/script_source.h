/*
 * The script a run plays (-s FILE, or standard input in a batch run). A
 * regular file is checked whole before any key is played, then played from
 * its start; input that cannot be read twice (a pipe, a FIFO, a device,
 * standard input) is checked as it plays. Either is read in blocks and
 * parsed a byte at a time, so a script takes the same memory whatever the
 * length of its lines.
 */
#pragma once

#include <string>

#include "pc/input_event.h"

// Opens path ("-" for standard input) and checks a regular file whole. A
// fault is reported on standard error as "olvar: FILE:LINE:COLUMN: ...",
// a file that cannot be read as "olvar: FILE: cannot read: ...", and
// answers false. header is the first line this run's recorder would write:
// a script recorded with other options gets a warning, one recorded with
// --extended in a run without it (or the reverse) is refused, since its
// keys would run other commands (a regular file here, other input when its
// first line has been read: NextScriptInput's ScriptFault).
bool OpenScript(const std::string& path, const std::string& header);

// Thrown by NextScriptInput once it has said (SayMessage) that the script
// turned out bad or could not be read while it played: the run ends with
// code 2.
struct ScriptFault {};

// The script's next input; false when it is used up.
bool NextScriptInput(InputEvent& event);

// Called before a fault met while the script plays is said (a batch run
// writes out what it holds first).
void ScriptSetBeforeReport(void (*beforeReport)());

// The script's name in messages (its path, or "(standard input)") and the
// line of the input NextScriptInput answered last.
const std::string& ScriptInputName();
int ScriptInputLine();

// Whether fd is the file the script is read from (a device aside).
bool IsScriptFile(int fd);

// The options part of a recorder's header line ("# olvar 1.1 --x 3" gives
// "--x 3"), or "" for a line that is no such header.
std::string HeaderOptions(const std::string& line);
