/*
 * The terminal query. Answers are recognised by how they start: ESC [ ?
 * (device attributes, the sixel geometry, or another private report), ESC _ G (kitty's
 * graphics answer) and ESC P > | (the version); each runs to its final
 * byte or its string terminator ESC \. No key sends these starts, so every
 * other byte is a key typed ahead. Only the 7-bit forms count: in UTF-8
 * input 0x9b or 0x9f are parts of characters.
 */
#include "host/tty/tty_query.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ncurses.h>

#include "pc/write_all_bytes.h"

namespace {

constexpr const char* kVersionQuery = "\x1b[>0q";
constexpr const char* kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr const char* kSixelSizeQuery = "\x1b[?2;1S";  // XTSMGRAPHICS: read the sixel geometry
constexpr const char* kAttributesQuery = "\x1b[c";
// DECRQM: synchronized output, then metaSendsEscape.
constexpr const char* kModesQuery = "\x1b[?2026$p\x1b[?1036$p";
constexpr int kSynchronizedOutputMode = 2026;
constexpr int kMetaSendsEscapeMode = 1036;

// The one query of the run and its answer.
struct QueryState {
  TtyTerminalAnswer answer;
  bool asked = false;
};
QueryState State;

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The device attributes' parameters: sixels when one of them is 4.
void TakeAttributes(std::string_view parameters, TtyTerminalAnswer& answer) {
  answer.answered = true;
  size_t start = 0;
  while (start <= parameters.size()) {
    size_t end = parameters.find(';', start);
    if (end == std::string_view::npos) {
      end = parameters.size();
    }
    if (parameters.substr(start, end - start) == "4") {
      answer.sixels = true;
    }
    start = end + 1;
  }
}

// The sixel geometry's answer: 2 (sixels), 0 (success), width, height.
void TakeSixelSize(std::string_view parameters, TtyTerminalAnswer& answer) {
  int item = 0, status = -1, width = 0, height = 0;
  std::string text(parameters);
  if (std::sscanf(text.c_str(), "%d;%d;%d;%d", &item, &status, &width, &height) == 4 && item == 2 &&
      status == 0 && width > 0 && height > 0) {
    answer.sixelWidth = width;
    answer.sixelHeight = height;
  }
}

// DECRQM's answer: the mode and its state.
void TakeModeReport(std::string_view parameters, TtyTerminalAnswer& answer) {
  int mode = 0, state = -1;
  std::string text(parameters);
  if (std::sscanf(text.c_str(), "%d;%d", &mode, &state) != 2) {
    return;
  }
  if (mode == kSynchronizedOutputMode) {
    answer.synchronizedOutput = state == 1 || state == 2;
  } else if (mode == kMetaSendsEscapeMode) {
    answer.metaSendsEscapeMode = state;
  }
}

// A control string's body up to ESC \ (or BEL); npos when it is cut off.
size_t StringEnd(std::string_view bytes, size_t from, size_t& after) {
  for (size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] == '\a') {
      after = i + 1;
      return i;
    }
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '\\') {
      after = i + 2;
      return i;
    }
  }
  return std::string_view::npos;
}

// The answer starting at bytes[at] (which starts with ESC), taken into
// answer; the index after it, or npos when it is cut off, or `at` when no
// answer starts there.
size_t TakeOneAnswer(std::string_view bytes,
                     size_t at,
                     TtyTerminalAnswer& answer,
                     bool& attributes) {
  std::string_view rest = bytes.substr(at);
  if (StartsWith(rest, "\x1b[?")) {
    size_t i = at + 3;
    while (i < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) {
      ++i;
    }
    if (i == bytes.size() || (bytes[i] == '$' && i + 1 == bytes.size())) {
      return std::string_view::npos;
    }
    std::string_view parameters = bytes.substr(at + 3, i - at - 3);
    if (bytes[i] == '$' && bytes[i + 1] == 'y') {
      TakeModeReport(parameters, answer);
      return i + 2;
    }
    if (bytes[i] == 'S') {
      TakeSixelSize(parameters, answer);
    }
    if (bytes[i] == 'c') {
      TakeAttributes(parameters, answer);
      attributes = true;
    }
    return i + 1;
  }
  bool kitty = StartsWith(rest, "\x1b_G");
  bool version = StartsWith(rest, "\x1bP>|");
  if (!kitty && !version) {
    return at;
  }
  size_t bodyStart = at + (kitty ? 3 : 4), after = 0;
  size_t bodyEnd = StringEnd(bytes, bodyStart, after);
  if (bodyEnd == std::string_view::npos) {
    return std::string_view::npos;
  }
  std::string_view body = bytes.substr(bodyStart, bodyEnd - bodyStart);
  if (kitty) {
    size_t semicolon = body.find(';');
    answer.kittyGraphics = StartsWith(body, "i=31") && semicolon != std::string_view::npos &&
                           StartsWith(body.substr(semicolon + 1), "OK");
  } else {
    answer.version = std::string(body);
  }
  return after;
}

bool TermStartsWith(const char* start) {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strncmp(term, start, std::strlen(start)) == 0;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != 0;
}

// Reads until the device attributes came or the time is up.
void ReadAnswers(int inFd, TtyTerminalAnswer& answer, std::string& keys) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(kQueryTimeoutMs);
  std::string bytes;
  for (;;) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watch{inFd, POLLIN, 0};
    int ready = left > 0 ? poll(&watch, 1, static_cast<int>(left)) : 0;
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0 || !(watch.revents & POLLIN)) {
      break;
    }
    char buffer[512];
    ssize_t got = read(inFd, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    bytes.append(buffer, static_cast<size_t>(got));
    answer = TtyTerminalAnswer{};
    keys.clear();
    if (TtyTakeAnswers(bytes, answer, keys)) {
      break;
    }
  }
}

}  // namespace

bool TtyTakeAnswers(std::string_view bytes, TtyTerminalAnswer& answer, std::string& keys) {
  bool attributes = false;
  for (size_t i = 0; i < bytes.size();) {
    size_t next = bytes[i] == '\x1b' ? TakeOneAnswer(bytes, i, answer, attributes) : i;
    if (next == std::string_view::npos) {
      break;
    }
    if (next == i) {
      keys += bytes[i++];
    } else {
      i = next;
    }
  }
  return attributes;
}

bool TtyInMultiplexer() {
  return Set("TMUX") || Set("STY") || TermStartsWith("screen") || TermStartsWith("tmux");
}

std::string TtyQueryBytes() {
  if (TermStartsWith("linux") || TtyInMultiplexer()) {
    return kAttributesQuery;
  }
  return std::string(kVersionQuery) + kSixelSizeQuery + kKittyQuery + kModesQuery +
         kAttributesQuery;
}

void TtyQueryTerminal(int inFd, int outFd) {
  if (State.asked) {
    return;
  }
  State.asked = true;
  WriteAllBytes(outFd, TtyQueryBytes());
  std::string keys;
  ReadAnswers(inFd, State.answer, keys);
  // ungetch hands back the last key first.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    ungetch(static_cast<unsigned char>(*key));
  }
}

const TtyTerminalAnswer& TtyTerminal() {
  return State.answer;
}
