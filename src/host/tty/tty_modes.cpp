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

bool MetaSet = false;
bool EightBitMeta = false;
bool MouseOn = false;
bool PasteWanted = false;
bool PasteOn = false;
FILE* Output = nullptr;

// Straight to the terminal: ncurses' putp would go through stdout's buffer.
void Send(const char* bytes) {
  std::fputs(bytes, Output);
  std::fflush(Output);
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
  return EightBitMeta;
}

void TtyWantBracketedPaste() {
  PasteWanted = true;
}

bool TtyBracketedPaste() {
  return PasteOn;
}

bool TtyModesStart(FILE* out) {
  Output = out;
  PasteOn = PasteWanted;
  if (PasteOn) {
    Send(kBracketedPasteOn);
  }
  MetaSet = TtyXtermLike();
  // DECRQM's 0 (unknown mode) and 4 (locked off): DECSET 1036 does not take.
  int metaMode = TtyTerminal().metaSendsEscapeMode;
  EightBitMeta = TtyTerminal().IsXterm() && (metaMode == 0 || metaMode == 4);
  if (MetaSet) {
    Send(kMetaSendsEscapeOn);
  }
  mouseinterval(0);  // a press is reported at once, not held back to make clicks
  MouseOn = mousemask(kMouseEvents, nullptr) != 0;
  return MouseOn;
}

std::string TtyModesReset() {
  std::string reset;
  if (MouseOn) {
    const char* mouseMode = tigetstr("XM");
    reset += Capability(mouseMode) ? tiparm(mouseMode, 0) : "\033[?1000l";
  }
  if (MetaSet) {
    reset += kMetaSendsEscapeBack;
  }
  if (PasteOn) {
    reset += kBracketedPasteOff;
  }
  return reset;
}

void TtyModesEnd() {
  if (MouseOn) {
    mousemask(0, nullptr);
    MouseOn = false;
  }
  if (MetaSet) {
    Send(kMetaSendsEscapeBack);
    MetaSet = false;
  }
  if (PasteOn) {
    Send(kBracketedPasteOff);
    PasteOn = false;
  }
  EightBitMeta = false;
}
