/*
 * The script a run plays (-s FILE, or standard input in a batch run). A
 * file is checked whole before any key is played; standard input is
 * checked line by line as it arrives. Either is then read a line at a
 * time, so a long script takes no more memory than its longest line.
 */
#pragma once

#include <string>

#include "pc/input_event.h"

// Opens path ("-" for standard input) and checks a file whole. A fault is
// reported on standard error as "olvar: FILE:LINE:COLUMN: ..." and answers
// false. header is the first line this run's recorder would write: a
// script recorded with other options gets a warning, one recorded with
// --extended in a run without it (or the reverse) is refused, since its
// keys would run other commands.
bool OpenScript(const std::string& path, const std::string& header);

// The script's next input; false when it is used up. A bad line of standard
// input, or a header refused as above, is reported and ends the program with
// code 2.
bool NextScriptInput(InputEvent& event);

// The options part of a recorder's header line ("# olvar 1.1 --x 3" gives
// "--x 3"), or "" for a line that is no such header.
std::string HeaderOptions(const std::string& line);
