/*
 * The key notation of scripts: UTF-8 text in which each character is its
 * key (as its code page 437 character), named keys stand in angle brackets
 * (<Enter>, <A-x>, <S-F1>, <char:E0>, <scan:3B>, <Break>, <Click:COL,ROW>,
 * <lt> for '<', ...; names are not case-sensitive), blanks and line ends
 * between keys are ignored and '#' starts a comment to the end of the line.
 * One table of names serves the parser, the recorder and the tests.
 */
#pragma once

#include <cstddef>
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

// Reads the notation a byte at a time, as a file or a pipe delivers it.
// It holds one key at a time (a key name's first kShownName bytes), so a
// script of any length, on one line or many, takes the same memory.
class ScriptParser {
 public:
  enum class Step { Nothing, Input, Fault };
  static constexpr size_t kShownName = 64;

  // Takes the next byte: Input when it ends a key (event set), Fault at the
  // first fault (error set; every later byte answers Fault too).
  Step Take(char byte, InputEvent& event, ScriptError& error);
  // The end of the text: false, error set, when a key is left open.
  bool Finish(ScriptError& error);
  // The line the next byte belongs to, from 1.
  int Line() const { return line_; }

 private:
  enum class Mode { Between, Name, Character, Comment, Faulted };

  Step NameByte(char byte, InputEvent& event, ScriptError& error);
  Step CharacterByte(char byte, InputEvent& event, ScriptError& error);
  Step StartKey(char byte, InputEvent& event, ScriptError& error);
  Step EndCharacter(InputEvent& event, ScriptError& error);
  Step EndLine(ScriptError& error);
  Step Fail(int column, std::string message, ScriptError& error);

  Mode mode_ = Mode::Between;
  int line_ = 1;
  int column_ = 0;     // of the last character begun, from 1
  int keyColumn_ = 0;  // where the open key began
  std::string name_;   // of an open <name>, its first kShownName bytes
  size_t nameLength_ = 0;
  std::string character_;  // an open UTF-8 character's bytes
  int characterLength_ = 0;
  ScriptError fault_;  // the first fault, answered for every later byte
};

// Parses a whole text.
bool ParseScriptText(std::string_view text, std::vector<InputEvent>& events, ScriptError& error);

// The notation of one event, as the recorder writes it: the character
// itself where it stands for its key, else the table's first name for the
// key, else a raw form.
std::string InputNotation(const InputEvent& event);

// Every name of the table (without brackets), for tests.
std::vector<std::string> KeyNames();
