/*
 * The key notation of scripts: UTF-8 text in which each character is its
 * key (as its code page 437 character), named keys stand in angle brackets
 * (<Enter>, <A-x>, <S-F1>, <char:E0>, <scan:3B>, <Break>, <Click:COL,ROW>,
 * <lt> for '<', ...; names are not case-sensitive), blanks and line ends
 * between keys are ignored and '#' starts a comment to the end of the line.
 * One table of names serves the parser, the recorder and the tests.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/input_event.h"

// Where a script is bad, and why ("unknown key name <Entr>").
struct ScriptError {
  int line = 0;
  int column = 0;  // 1-based, in characters
  std::string message;
};

// Parses one line (its line end left off) into events; false with error set
// at the first fault, events then holding what came before it.
bool ParseScriptLine(std::string_view line,
                     int lineNumber,
                     std::vector<InputEvent>& events,
                     ScriptError& error);

// Parses a whole text, line by line.
bool ParseScriptText(std::string_view text, std::vector<InputEvent>& events, ScriptError& error);

// The notation of one event, as the recorder writes it: the character
// itself where it stands for its key, else the table's first name for the
// key, else a raw form.
std::string InputNotation(const InputEvent& event);

// Every name of the table (without brackets), for tests.
std::vector<std::string> KeyNames();
