/*
 * The script's file, read with getline: one line's input is held at a time.
 */
#include "host/script_source.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "host/command_line.h"
#include "host/script_notation.h"

namespace {

constexpr char kHeaderStart[] = "# olvar ";

FILE* File = nullptr;
std::string Name;
std::string Header;
bool FromStdin = false;
// Allocated and grown by getline and reused for every line, so it ends up as large as the longest
// line read.
char* LineBuffer = nullptr;
size_t LineCapacity = 0;
int LineNumber = 0;
std::vector<InputEvent> LineInput;
// Equal to LineInput.size() when the current line is used up, as it is right after OpenScript.
size_t NextInLine = 0;

void Report(const ScriptError& error) {
  std::fprintf(stderr, "olvar: %s:%d:%d: %s\n", Name.c_str(), error.line, error.column,
               error.message.c_str());
}

// The next line without its line end; false at the end of the file.
bool ReadLine(std::string& line) {
  // getline gives -1 both at the end and on a read error; CheckWholeFile tells them apart with
  // ferror afterwards.
  ssize_t length = getline(&LineBuffer, &LineCapacity, File);
  if (length < 0) {
    return false;
  }
  line.assign(LineBuffer, static_cast<size_t>(length));
  if (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  ++LineNumber;
  return true;
}

bool NamesExtendedMode(const std::string& line) {
  std::istringstream options(HeaderOptions(line));
  std::string option;
  while (options >> option) {
    if (option == ExtendedOption) {
      return true;
    }
  }
  return false;
}

// False, said on stderr, when the script was recorded in the other mode.
bool CheckOptions(const std::string& firstLine, const std::string& header) {
  // A first line that is no header passes without a word. The options are compared as text, so the
  // same ones in another order still bring the warning.
  if (firstLine.rfind(kHeaderStart, 0) != 0 || HeaderOptions(firstLine) == HeaderOptions(header)) {
    return true;
  }
  bool recordedExtended = NamesExtendedMode(firstLine);
  if (recordedExtended != NamesExtendedMode(header)) {
    std::fprintf(stderr, "olvar: %s was recorded %s %s: its keys would run other commands\n",
                 Name.c_str(), recordedExtended ? "with" : "without", ExtendedOption);
    return false;
  }
  std::string then = HeaderOptions(firstLine);
  std::string now = HeaderOptions(header);
  std::fprintf(stderr, "olvar: warning: %s was recorded with %s%s, this run has %s%s\n",
               Name.c_str(), then.empty() ? "no options" : "options ", then.c_str(),
               now.empty() ? "no options" : "options ", now.c_str());
  return true;
}

// The whole file parsed, then read again from its start.
bool CheckWholeFile(const std::string& header) {
  std::string line;
  std::vector<InputEvent> events;
  ScriptError error;
  while (ReadLine(line)) {
    // ReadLine has already counted this line, so the first one is 1 here.
    if (LineNumber == 1 && !CheckOptions(line, header)) {
      return false;
    }
    // The parsed events are dropped line by line; only the faults matter in this pass.
    events.clear();
    if (!ParseScriptLine(line, LineNumber, events, error)) {
      Report(error);
      return false;
    }
  }
  if (std::ferror(File) != 0) {
    std::fprintf(stderr, "olvar: %s: cannot read: %s\n", Name.c_str(), std::strerror(errno));
    return false;
  }
  // Also clears the end-of-file state, so NextScriptInput can read again; the line count restarts
  // with it to keep later messages right.
  std::rewind(File);
  LineNumber = 0;
  return true;
}

}  // namespace

std::string HeaderOptions(const std::string& line) {
  if (line.rfind(kHeaderStart, 0) != 0) {
    return "";
  }
  // The search starts at the version: in "# olvar 1.1 --x 3" that is index 8, the space is found
  // at 11 and the options start at 12.
  size_t afterVersion = line.find(' ', std::strlen(kHeaderStart));
  if (afterVersion == std::string::npos) {
    return "";
  }
  std::string options = line.substr(afterVersion + 1);
  // ReadLine strips only the '\n', so a line ending in CR LF still has its '\r' here.
  while (!options.empty() && (options.back() == ' ' || options.back() == '\r')) {
    options.pop_back();
  }
  return options;
}

bool OpenScript(const std::string& path, const std::string& header) {
  FromStdin = path == "-";
  Name = FromStdin ? "(standard input)" : path;
  File = FromStdin ? stdin : std::fopen(path.c_str(), "r");
  if (File == nullptr) {
    std::fprintf(stderr, "olvar: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  LineNumber = 0;
  LineInput.clear();
  NextInLine = 0;
  Header = header;
  return FromStdin || CheckWholeFile(header);
}

bool NextScriptInput(InputEvent& event) {
  // A loop, since a blank or comment line gives no events and the next line must be read.
  while (NextInLine == LineInput.size()) {
    std::string line;
    if (File == nullptr || !ReadLine(line)) {
      return false;
    }
    LineInput.clear();
    NextInLine = 0;
    // A named file had this check in CheckWholeFile; repeating it would print the warning twice.
    if (FromStdin && LineNumber == 1 && !CheckOptions(line, Header)) {
      std::exit(2);
    }
    ScriptError error;
    if (!ParseScriptLine(line, LineNumber, LineInput, error)) {
      Report(error);
      // Keys ahead of the fault on this line are not played, though those of earlier lines already
      // were.
      std::exit(2);
    }
  }
  event = LineInput[NextInLine++];
  return true;
}
