/*
 * Terminal modes. XTSAVE (CSI ? 1036 s) keeps the user's metaSendsEscape
 * setting and XTRESTORE (CSI ? 1036 r) gives it back; terminals that do
 * not know the mode ignore both. The mouse reports presses and the wheel
 * only (no motion), so the terminal's own selection keeps working with
 * Shift held; ncurses switches the reports off in endwin, and the restore
 * on signals sends the terminal's own switch-off sequence. Bracketed paste
 * (CSI ? 2004 h) is asked for only in the extended mode.
 */
#include "host/tty/tty_modes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ncurses.h>
#include <term.h>

#include "host/tty/tty_query.h"

namespace {

constexpr const char* kMetaSendsEscapeOn = "\033[?1036s\033[?1036h";
constexpr const char* kMetaSendsEscapeBack = "\033[?1036r";
constexpr const char* kBracketedPasteOn = "\033[?2004h";
constexpr const char* kBracketedPasteOff = "\033[?2004l";
constexpr mmask_t kMouseEvents =
    BUTTON1_PRESSED | BUTTON3_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED;

// The modes set for the run.
struct ModesState {
  bool metaSet = false;
  bool eightBitMeta = false;
  bool mouseOn = false;
  bool pasteWanted = false;
  bool pasteOn = false;
  FILE* output = nullptr;
};
ModesState State;

// Straight to the terminal: ncurses' putp would go through stdout's buffer.
void Send(const char* bytes) {
  std::fputs(bytes, State.output);
  std::fflush(State.output);
}

bool Capability(const char* value) {
  return value != nullptr && value != reinterpret_cast<char*>(-1) && value[0] != 0;
}

}  // namespace

bool TtyXtermLike() {
  const char* term = std::getenv("TERM");
  return (term != nullptr && std::strncmp(term, "xterm", 5) == 0) || tigetflag("XT") > 0 ||
         TtyTerminal().IsXterm();
}

bool TtyEightBitMeta() {
  return State.eightBitMeta;
}

void TtyWantBracketedPaste() {
  State.pasteWanted = true;
}

bool TtyBracketedPaste() {
  return State.pasteOn;
}

bool TtyModesStart(FILE* out) {
  State.output = out;
  State.pasteOn = State.pasteWanted;
  if (State.pasteOn) {
    Send(kBracketedPasteOn);
  }
  State.metaSet = TtyXtermLike();
  // DECRQM's 0 (unknown mode) and 4 (locked off): DECSET 1036 does not take.
  int metaMode = TtyTerminal().metaSendsEscapeMode;
  State.eightBitMeta = TtyTerminal().IsXterm() && (metaMode == 0 || metaMode == 4);
  if (State.metaSet) {
    Send(kMetaSendsEscapeOn);
  }
  mouseinterval(0);  // a press is reported at once, not held back to make clicks
  State.mouseOn = mousemask(kMouseEvents, nullptr) != 0;
  return State.mouseOn;
}

std::string TtyModesReset() {
  std::string reset;
  if (State.mouseOn) {
    const char* mouseMode = tigetstr("XM");
    reset += Capability(mouseMode) ? tiparm(mouseMode, 0) : "\033[?1000l";
  }
  if (State.metaSet) {
    reset += kMetaSendsEscapeBack;
  }
  if (State.pasteOn) {
    reset += kBracketedPasteOff;
  }
  return reset;
}

void TtyModesEnd() {
  if (State.mouseOn) {
    mousemask(0, nullptr);
    State.mouseOn = false;
  }
  if (State.metaSet) {
    Send(kMetaSendsEscapeBack);
    State.metaSet = false;
  }
  if (State.pasteOn) {
    Send(kBracketedPasteOff);
    State.pasteOn = false;
  }
  State.eightBitMeta = false;
}
