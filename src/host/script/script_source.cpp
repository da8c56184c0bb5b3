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

#include "host/script/script_header.h"
#include "host/script/script_messages.h"
#include "host/script/script_notation.h"

namespace {

constexpr char kHeaderStart[] = "# olvar ";
constexpr size_t kBlockSize = 64 * 1024;
constexpr size_t kLongestHeader = 4096;
constexpr size_t kHeldInputs = 65536;

enum class Got { Input, LineEnd, End, Bad, Unreadable, OtherMode };

// The script being read, from its opening on.
struct SourceState {
  int fd = -1;
  struct stat identity {};
  std::string name;
  std::string header;
  std::vector<char> block;
  size_t blockAt = 0;
  size_t blockEnd = 0;
  ScriptParser parser;
  std::string firstLine;
  bool firstLineRead = false;
  std::string otherModeText;  // set when the header names the other mode
  int readError = 0;
  std::vector<InputEvent> held;
  size_t nextHeld = 0;
  int heldLine = 0;  // the line held's inputs come from
  void (*beforeReport)() = [] {};
};
SourceState State;

std::string Described(const ScriptError& error) {
  return "olvar: " + State.name + ":" + std::to_string(error.line) + ":" +
         std::to_string(error.column) + ": " + error.message;
}

std::string Unreadable() {
  return "olvar: " + State.name + ": cannot read: " + std::strerror(State.readError);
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
  if (firstLine.rfind(kHeaderStart, 0) != 0 ||
      HeaderOptions(firstLine) == HeaderOptions(State.header)) {
    return;
  }
  bool recordedExtended = NamesExtendedMode(firstLine);
  if (recordedExtended != NamesExtendedMode(State.header)) {
    State.otherModeText = "olvar: " + State.name + " was recorded " +
                          (recordedExtended ? "with " : "without ") + ExtendedOption +
                          ": its keys would run other commands";
    return;
  }
  std::string then = HeaderOptions(firstLine);
  std::string now = HeaderOptions(State.header);
  SayMessage("olvar: warning: " + State.name + " was recorded with " +
             (then.empty() ? "no options" : "options " + then) + ", this run has " +
             (now.empty() ? "no options" : "options " + now));
}

// Keeps the first line's start; warns once it is read.
void NoteFirstLine(char byte, bool end) {
  if (State.firstLineRead) {
    return;
  }
  if (end || byte == '\n') {
    State.firstLineRead = true;
    WarnOnOtherOptions(State.firstLine);
    State.firstLine.clear();
  } else if (State.firstLine.size() < kLongestHeader) {
    State.firstLine += byte;
  }
}

// The next block into the buffer; false at the end, or with ReadError set.
// A descriptor left non-blocking by whoever opened it is waited for.
bool ReadBlock() {
  for (;;) {
    ssize_t n = read(State.fd, State.block.data(), State.block.size());
    if (n >= 0) {
      State.blockAt = 0;
      State.blockEnd = static_cast<size_t>(n);
      return n > 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd readable{State.fd, POLLIN, 0};
      poll(&readable, 1, -1);
    } else if (errno != EINTR) {
      State.readError = errno;
      return false;
    }
  }
}

Got NextInput(InputEvent& event, ScriptError& error) {
  for (;;) {
    if (State.blockAt == State.blockEnd && !ReadBlock()) {
      if (State.readError != 0) {
        return Got::Unreadable;
      }
      NoteFirstLine(0, true);
      if (!State.otherModeText.empty()) {
        return Got::OtherMode;
      }
      return State.parser.Finish(error) ? Got::End : Got::Bad;
    }
    char byte = State.block[State.blockAt++];
    NoteFirstLine(byte, false);
    if (!State.otherModeText.empty()) {
      return Got::OtherMode;
    }
    switch (State.parser.Take(byte, event, error)) {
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
  if (got == Got::End && lseek(State.fd, 0, SEEK_SET) != 0) {
    State.readError = errno;
    got = Got::Unreadable;
  }
  if (got != Got::End) {
    SayMessage(got == Got::Bad         ? Described(error)
               : got == Got::OtherMode ? State.otherModeText
                                       : Unreadable());
    return false;
  }
  State.parser = ScriptParser();
  State.blockAt = State.blockEnd = 0;
  return true;
}

void Close() {
  if (State.fd > STDERR_FILENO) {
    close(State.fd);
  }
  State.fd = -1;
}

// The rest of the line, or its next kHeldInputs inputs, into Held: Input
// when there are some. A fault is said; the inputs of its line are dropped.
Got HoldLine() {
  State.held.clear();
  State.nextHeld = 0;
  InputEvent event;
  ScriptError error;
  for (;;) {
    switch (NextInput(event, error)) {
      case Got::Input:
        if (State.held.empty()) {
          State.heldLine = State.parser.Line();
        }
        State.held.push_back(event);
        if (State.held.size() == kHeldInputs) {
          return Got::Input;
        }
        break;
      case Got::LineEnd:
        if (!State.held.empty()) {
          return Got::Input;
        }
        break;
      case Got::End:
        Close();
        return State.held.empty() ? Got::End : Got::Input;
      case Got::Bad:
        State.beforeReport();
        SayMessage(Described(error));
        return Got::Bad;
      case Got::Unreadable:
        State.beforeReport();
        SayMessage(Unreadable());
        return Got::Unreadable;
      case Got::OtherMode:
        State.beforeReport();
        SayMessage(State.otherModeText);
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
  State = {};
  State.name = fromStdin ? "(standard input)" : path;
  State.fd = fromStdin ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (State.fd < 0) {
    SayMessage("olvar: " + path + ": " + std::strerror(errno));
    return false;
  }
  State.header = header;
  State.block.resize(kBlockSize);
  State.readError = fstat(State.fd, &State.identity) != 0 ? errno
                    : S_ISDIR(State.identity.st_mode)     ? EISDIR
                                                          : 0;
  if (State.readError != 0) {
    SayMessage(Unreadable());
    Close();
    return false;
  }
  return fromStdin || !S_ISREG(State.identity.st_mode) || CheckWholeFile();
}

bool NextScriptInput(InputEvent& event) {
  if (State.nextHeld == State.held.size() && State.fd >= 0) {
    Got got = HoldLine();
    if (got == Got::Bad || got == Got::Unreadable) {
      Close();
      State.held.clear();
      throw ScriptFault{};
    }
  }
  if (State.nextHeld == State.held.size()) {
    return false;
  }
  event = State.held[State.nextHeld++];
  return true;
}

bool IsScriptFile(int fd) {
  struct stat other {};
  return State.fd >= 0 && fstat(fd, &other) == 0 && other.st_dev == State.identity.st_dev &&
         other.st_ino == State.identity.st_ino && !S_ISCHR(other.st_mode);
}

void ScriptSetBeforeReport(void (*beforeReport)()) {
  State.beforeReport = beforeReport;
}

const std::string& ScriptInputName() {
  return State.name;
}

int ScriptInputLine() {
  return State.heldLine;
}
