/*
 * The script's descriptor, read a block at a time into one buffer and fed
 * to the parser. While it plays, a line's inputs are gathered before the
 * first is handed over, so a bad line plays none of its keys; a line of more
 * than kHeldInputs inputs is handed over in pieces of that many. Of the
 * first line only its first kLongestHeader bytes are kept, for the header's
 * warning.
 */
#include "host/script/script_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "host/program/command_line.h"
#include "host/script/script_messages.h"
#include "host/script/script_notation.h"

namespace {

constexpr char kHeaderStart[] = "# olvar ";
constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kLongestHeader = 4096;
constexpr size_t kHeldInputs = 65536;

enum class Got { Input, LineEnd, End, Bad, Unreadable, OtherMode };

int Fd = -1;
struct stat Identity {};
std::string Name;
std::string Header;
std::vector<char> Block;
size_t BlockAt = 0;
size_t BlockEnd = 0;
ScriptParser Parser;
std::string FirstLine;
bool FirstLineRead = false;
std::string OtherModeText;  // set when the header names the other mode
int ReadError = 0;
std::vector<InputEvent> Held;
size_t NextHeld = 0;
int HeldLine = 0;  // the line Held's inputs come from
void (*BeforeReport)() = [] {};

std::string Described(const ScriptError& error) {
  return "olvar: " + Name + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) +
         ": " + error.message;
}

std::string Unreadable() {
  return "olvar: " + Name + ": cannot read: " + std::strerror(ReadError);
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

// A script recorded with other options is warned about; one recorded in the
// other mode (with or without -x) is refused, since its keys would run other
// commands.
void WarnOnOtherOptions(const std::string& firstLine) {
  if (firstLine.rfind(kHeaderStart, 0) != 0 || HeaderOptions(firstLine) == HeaderOptions(Header)) {
    return;
  }
  bool recordedExtended = NamesExtendedMode(firstLine);
  if (recordedExtended != NamesExtendedMode(Header)) {
    OtherModeText = "olvar: " + Name + " was recorded " +
                    (recordedExtended ? "with " : "without ") + ExtendedOption +
                    ": its keys would run other commands";
    return;
  }
  std::string then = HeaderOptions(firstLine);
  std::string now = HeaderOptions(Header);
  SayMessage("olvar: warning: " + Name + " was recorded with " +
             (then.empty() ? "no options" : "options " + then) + ", this run has " +
             (now.empty() ? "no options" : "options " + now));
}

// Keeps the first line's start; warns once it is read.
void NoteFirstLine(char byte, bool end) {
  if (FirstLineRead) {
    return;
  }
  if (end || byte == '\n') {
    FirstLineRead = true;
    WarnOnOtherOptions(FirstLine);
    FirstLine.clear();
  } else if (FirstLine.size() < kLongestHeader) {
    FirstLine += byte;
  }
}

// The next block into the buffer; false at the end, or with ReadError set.
// A descriptor left non-blocking by whoever opened it is waited for.
bool ReadBlock() {
  for (;;) {
    ssize_t n = read(Fd, Block.data(), Block.size());
    if (n >= 0) {
      BlockAt = 0;
      BlockEnd = static_cast<size_t>(n);
      return n > 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd readable{Fd, POLLIN, 0};
      poll(&readable, 1, -1);
    } else if (errno != EINTR) {
      ReadError = errno;
      return false;
    }
  }
}

Got NextInput(InputEvent& event, ScriptError& error) {
  for (;;) {
    if (BlockAt == BlockEnd && !ReadBlock()) {
      if (ReadError != 0) {
        return Got::Unreadable;
      }
      NoteFirstLine(0, true);
      if (!OtherModeText.empty()) {
        return Got::OtherMode;
      }
      return Parser.Finish(error) ? Got::End : Got::Bad;
    }
    char byte = Block[BlockAt++];
    NoteFirstLine(byte, false);
    if (!OtherModeText.empty()) {
      return Got::OtherMode;
    }
    switch (Parser.Take(byte, event, error)) {
      case ScriptParser::Step::Input:
        return Got::Input;
      case ScriptParser::Step::Fault:
        return Got::Bad;
      case ScriptParser::Step::Nothing:
        if (byte == '\n') {
          return Got::LineEnd;
        }
        break;
    }
  }
}

// The whole file parsed, then read again from its start.
bool CheckWholeFile() {
  InputEvent event;
  ScriptError error;
  Got got = Got::Input;
  while (got == Got::Input || got == Got::LineEnd) {
    got = NextInput(event, error);
  }
  if (got == Got::End && lseek(Fd, 0, SEEK_SET) != 0) {
    ReadError = errno;
    got = Got::Unreadable;
  }
  if (got != Got::End) {
    SayMessage(got == Got::Bad         ? Described(error)
               : got == Got::OtherMode ? OtherModeText
                                       : Unreadable());
    return false;
  }
  Parser = ScriptParser();
  BlockAt = BlockEnd = 0;
  return true;
}

void Close() {
  if (Fd > STDERR_FILENO) {
    close(Fd);
  }
  Fd = -1;
}

// The rest of the line, or its next kHeldInputs inputs, into Held: Input
// when there are some. A fault is said; the inputs of its line are dropped.
Got HoldLine() {
  Held.clear();
  NextHeld = 0;
  InputEvent event;
  ScriptError error;
  for (;;) {
    switch (NextInput(event, error)) {
      case Got::Input:
        if (Held.empty()) {
          HeldLine = Parser.Line();
        }
        Held.push_back(event);
        if (Held.size() == kHeldInputs) {
          return Got::Input;
        }
        break;
      case Got::LineEnd:
        if (!Held.empty()) {
          return Got::Input;
        }
        break;
      case Got::End:
        Close();
        return Held.empty() ? Got::End : Got::Input;
      case Got::Bad:
        BeforeReport();
        SayMessage(Described(error));
        return Got::Bad;
      case Got::Unreadable:
        BeforeReport();
        SayMessage(Unreadable());
        return Got::Unreadable;
      case Got::OtherMode:
        BeforeReport();
        SayMessage(OtherModeText);
        return Got::Bad;
    }
  }
}

}  // namespace

std::string HeaderOptions(const std::string& line) {
  if (line.rfind(kHeaderStart, 0) != 0) {
    return "";
  }
  size_t afterVersion = line.find(' ', std::strlen(kHeaderStart));
  if (afterVersion == std::string::npos) {
    return "";
  }
  std::string options = line.substr(afterVersion + 1);
  while (!options.empty() && (options.back() == ' ' || options.back() == '\r')) {
    options.pop_back();
  }
  return options;
}

bool OpenScript(const std::string& path, const std::string& header) {
  bool fromStdin = path == "-";
  Name = fromStdin ? "(standard input)" : path;
  Fd = fromStdin ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) {
    SayMessage("olvar: " + path + ": " + std::strerror(errno));
    return false;
  }
  Header = header;
  Block.resize(kBlockSize);
  BlockAt = BlockEnd = 0;
  Parser = ScriptParser();
  FirstLine.clear();
  FirstLineRead = false;
  OtherModeText.clear();
  Held.clear();
  NextHeld = 0;
  HeldLine = 0;
  ReadError = fstat(Fd, &Identity) != 0 ? errno : S_ISDIR(Identity.st_mode) ? EISDIR : 0;
  if (ReadError != 0) {
    SayMessage(Unreadable());
    Close();
    return false;
  }
  return fromStdin || !S_ISREG(Identity.st_mode) || CheckWholeFile();
}

bool NextScriptInput(InputEvent& event) {
  if (NextHeld == Held.size() && Fd >= 0) {
    Got got = HoldLine();
    if (got == Got::Bad || got == Got::Unreadable) {
      Close();
      Held.clear();
      throw ScriptFault{};
    }
  }
  if (NextHeld == Held.size()) {
    return false;
  }
  event = Held[NextHeld++];
  return true;
}

bool IsScriptFile(int fd) {
  struct stat other {};
  return Fd >= 0 && fstat(fd, &other) == 0 && other.st_dev == Identity.st_dev &&
         other.st_ino == Identity.st_ino && !S_ISCHR(other.st_mode);
}

void ScriptSetBeforeReport(void (*beforeReport)()) {
  BeforeReport = beforeReport;
}

const std::string& ScriptInputName() {
  return Name;
}

int ScriptInputLine() {
  return HeldLine;
}
