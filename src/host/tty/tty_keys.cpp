/*
 * Key decoding. Each entry of the key table names a terminal key the way
 * ncurses knows it: a fixed ncurses key code, an extended terminfo name
 * (kLFT5 ...), or a literal escape sequence. TtyKeysInit resolves every
 * entry to an ncurses code (defining codes for sequences the terminal's
 * entry lacks) and fills CodeKeys, the code -> PC key map used on input.
 */
#include "host/tty/tty_keys.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <deque>
#include <map>

#include <ncurses.h>
#include <term.h>

#include "host/tty/tty_modes.h"
#include "host/tty/tty_reports.h"
#include "host/tty/tty_screen.h"
#include "host/tty/tty_view.h"
#include "pc/code_page_437.h"
#include "pc/mouse.h"

namespace {

constexpr int kEscapeDelayMs = 25;
// How long a report's rest may keep a slow link waiting, at each pause.
constexpr int kReportPauseMs = 100;
// A bracketed paste: what follows ESC [ at its start, and its end.
constexpr std::string_view kPasteStart = "200~";
constexpr std::string_view kPasteEnd = "\033[201~";
// How long a paste's rest may take to arrive, at each pause.
constexpr int kPastePauseMs = 1000;

struct KeyEntry {
  int code;              // a fixed ncurses key code, or 0
  const char* name;      // an extended terminfo key name, or nullptr
  const char* sequence;  // a literal sequence, or nullptr
  uint8_t scanCode;
};

constexpr KeyEntry kKeyTable[] = {
    {KEY_UP, nullptr, nullptr, scan::Up},      {KEY_DOWN, nullptr, nullptr, scan::Down},
    {KEY_LEFT, nullptr, nullptr, scan::Left},  {KEY_RIGHT, nullptr, nullptr, scan::Right},
    {KEY_HOME, nullptr, nullptr, scan::Home},  {KEY_END, nullptr, nullptr, scan::End},
    {KEY_A1, nullptr, nullptr, scan::Home},    {KEY_C1, nullptr, nullptr, scan::End},
    {KEY_FIND, nullptr, nullptr, scan::Home},  {KEY_SELECT, nullptr, nullptr, scan::End},
    {KEY_PPAGE, nullptr, nullptr, scan::PgUp}, {KEY_NPAGE, nullptr, nullptr, scan::PgDn},
    {KEY_A3, nullptr, nullptr, scan::PgUp},    {KEY_C3, nullptr, nullptr, scan::PgDn},
    {KEY_IC, nullptr, nullptr, scan::Ins},     {KEY_DC, nullptr, nullptr, scan::Del},
    {0, nullptr, "\033[A", scan::Up},          {0, nullptr, "\033[B", scan::Down},
    {0, nullptr, "\033[C", scan::Right},       {0, nullptr, "\033[D", scan::Left},
    {0, nullptr, "\033OA", scan::Up},          {0, nullptr, "\033OB", scan::Down},
    {0, nullptr, "\033OC", scan::Right},       {0, nullptr, "\033OD", scan::Left},
    {0, nullptr, "\033[2~", scan::Ins},        {0, nullptr, "\033[3~", scan::Del},
    {0, nullptr, "\033[5~", scan::PgUp},       {0, nullptr, "\033[6~", scan::PgDn},
    {0, nullptr, "\033OP", scan::F1},          {0, nullptr, "\033OQ", scan::F2},
    {0, nullptr, "\033OR", scan::F3},          {0, nullptr, "\033OS", scan::F4},
    {0, nullptr, "\033[1~", scan::Home},       {0, nullptr, "\033[4~", scan::End},
    {0, nullptr, "\033[7~", scan::Home},       {0, nullptr, "\033[8~", scan::End},
    {0, nullptr, "\033[H", scan::Home},        {0, nullptr, "\033[F", scan::End},
    {0, nullptr, "\033OH", scan::Home},        {0, nullptr, "\033OF", scan::End},
    {0, "kLFT5", "\033[1;5D", scan::CtrlLeft}, {0, "kRIT5", "\033[1;5C", scan::CtrlRight},
    {0, "kEND5", "\033[1;5F", scan::CtrlEnd},  {0, "kHOM5", "\033[1;5H", scan::CtrlHome},
    {0, "kPRV5", "\033[5;5~", scan::CtrlPgUp}, {0, "kNXT5", "\033[6;5~", scan::CtrlPgDn},
};

// Shift-Up and Shift-Down, which move the view (tty_view) up and down and
// reach no PC: their terminfo names, and the sequences of xterm and rxvt for
// entries that lack them.
constexpr KeyEntry kViewKeyTable[] = {
    {KEY_SR, "kUP", "\033[1;2A", scan::Up},
    {KEY_SF, "kDN", "\033[1;2B", scan::Down},
    {0, nullptr, "\033[a", scan::Up},
    {0, nullptr, "\033[b", scan::Down},
};

// Function key numbers of the xterm convention: F13.. Shift, F25.. Ctrl,
// F49.. Alt, each for F1 to F10.
struct FunctionBlock {
  int firstKey;
  uint8_t firstScan;
};
constexpr FunctionBlock kFunctionBlocks[] = {{1, scan::F1},
                                             {13, scan::ShiftF1},
                                             {25, scan::CtrlF1},
                                             {49, scan::AltF1}};

std::map<int, PcKey> CodeKeys;
std::map<int, PcKey> ViewKeys;
int InputFd = 0;
int NextOwnCode = 0;
char32_t Utf8Char = 0;
int Utf8Left = 0;
// Codes read ahead and given back, taken again before ncurses' input.
std::deque<int> GivenBack;

// ncurses numbers the terminal's own extended keys (kDN5, kLFT5, ...) from
// KEY_MAX + 1 on; the codes defined here for other sequences follow them.
constexpr int kExtendedCodeSearch = 4096;

int FirstFreeCode() {
  int first = KEY_MAX + 1;
  for (int code = KEY_MAX + 1; code <= KEY_MAX + kExtendedCodeSearch; ++code) {
    if (has_key(code)) {
      first = code + 1;
    }
  }
  return first;
}

int CodeOfSequence(const char* sequence) {
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1) || sequence[0] == 0) {
    return 0;
  }
  int code = key_defined(sequence);
  if (code > 0) {
    return code;
  }
  if (code < 0) {
    return 0;  // a prefix of a longer known sequence: leave it alone
  }
  code = NextOwnCode++;
  define_key(sequence, code);
  return code;
}

void AddEntry(const KeyEntry& entry, std::map<int, PcKey>& codeKeys) {
  PcKey key = ExtendedKey(entry.scanCode);
  if (entry.code != 0) {
    codeKeys.emplace(entry.code, key);
  }
  if (entry.name != nullptr) {
    int code = CodeOfSequence(tigetstr(entry.name));
    if (code > 0) {
      codeKeys.emplace(code, key);
    }
  }
  int code = CodeOfSequence(entry.sequence);
  if (code > 0) {
    codeKeys.emplace(code, key);
  }
}

bool FunctionKeyOf(int code, PcKey& key) {
  for (const FunctionBlock& block : kFunctionBlocks) {
    int n = code - KEY_F(block.firstKey);
    if (n >= 0 && n < 10) {
      key = ExtendedKey(static_cast<uint8_t>(block.firstScan + n));
      return true;
    }
  }
  return false;
}

// Alt with a plain character: letters, digits, minus and equals.
bool AltCharacterKey(int code, PcKey& key) {
  if (code >= 'a' && code <= 'z') {
    code -= 'a' - 'A';
  }
  uint8_t scanCode = 0;
  if (code >= 'A' && code <= 'Z') {
    scanCode = AltLetterScan(static_cast<char>(code));
  } else if (code >= '1' && code <= '9') {
    scanCode = static_cast<uint8_t>(scan::Alt1 + code - '1');
  } else if (code == '0') {
    scanCode = scan::Alt1 + 9;
  } else if (code == '-') {
    scanCode = scan::AltMinus;
  } else if (code == '=') {
    scanCode = scan::AltEquals;
  }
  key = ExtendedKey(scanCode);
  return scanCode != 0;
}

// A terminal that sets the eighth bit for Alt sends Alt + letter as 0x80 +
// the letter: as a byte of its own, or in UTF-8 as U+00C1..U+00DA and
// U+00E1..U+00FA, which only an xterm that could not be switched to ESC +
// key does (TtyEightBitMeta). Everywhere else those are the letters they
// are (é in a file name).
bool MetaLetterKey(char32_t code, PcKey& key) {
  if (code < 0x80 || code > 0xFF) {
    return false;
  }
  char letter = static_cast<char>(code - 0x80);
  return std::isalpha(static_cast<unsigned char>(letter)) && AltCharacterKey(letter, key);
}

// Bytes from 0x80: UTF-8 lead and continuation bytes, assembled.
bool Utf8Byte(int byte, PcKey& key) {
  if ((byte & 0xC0) == 0x80) {
    if (Utf8Left == 0) {
      return false;
    }
    Utf8Char = Utf8Char << 6 | (byte & 0x3F);
    if (--Utf8Left > 0) {
      return false;
    }
    if (TtyEightBitMeta() && MetaLetterKey(Utf8Char, key)) {
      return true;
    }
    int code = UnicodeToCp437(Utf8Char);
    if (code < 0) {
      return false;
    }
    key = CharKey(static_cast<uint8_t>(code));
    return true;
  }
  Utf8Left = (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2 : (byte & 0xF8) == 0xF0 ? 3 : 0;
  Utf8Char = static_cast<char32_t>(byte & (0x3F >> Utf8Left));
  return false;
}

bool PlainKey(int code, PcKey& key) {
  switch (code) {
    case 10:
    case 13:
    case KEY_ENTER:
      key = CharKey(13);
      return true;
    case 8:
    case 127:
    case KEY_BACKSPACE:
      key = CharKey(8);
      return true;
    case KEY_BTAB:
      key = ExtendedKey(scan::Tab);
      return true;
    default:
      break;
  }
  if (code >= 0 && code < 0x80) {
    Utf8Left = 0;
    key = CharKey(static_cast<uint8_t>(code));
    return code != 0;
  }
  return code < 0x100 && Utf8Byte(code, key);
}

}  // namespace

void TtyKeysInit(int inputFd) {
  InputFd = inputFd;
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  CodeKeys.clear();
  NextOwnCode = FirstFreeCode();
  for (const KeyEntry& entry : kKeyTable) {
    AddEntry(entry, CodeKeys);
  }
  ViewKeys.clear();
  for (const KeyEntry& entry : kViewKeyTable) {
    AddEntry(entry, ViewKeys);
  }
  Utf8Left = 0;
  GivenBack.clear();
}

bool TtyTranslateKey(int code, bool alt, PcKey& key) {
  if (FunctionKeyOf(code, key)) {
    if (alt && key.scan >= scan::F1 && key.scan <= scan::F10) {
      key.scan = static_cast<uint8_t>(key.scan - scan::F1 + scan::AltF1);
    }
    return true;
  }
  auto known = CodeKeys.find(code);
  if (known != CodeKeys.end()) {
    key = known->second;
    return true;
  }
  if (alt && AltCharacterKey(code, key)) {
    return true;
  }
  return PlainKey(code, key);
}

namespace {

// Waits for input on the terminal; false when it has gone (hang-up, error).
bool WaitForInput(int timeoutMs, bool& ready) {
  pollfd watch{InputFd, POLLIN, 0};
  int answer = poll(&watch, 1, timeoutMs);
  if (answer < 0) {
    ready = false;
    return errno == EINTR;  // a signal (a resize) wakes the wait
  }
  ready = answer > 0 && (watch.revents & POLLIN);
  return !(watch.revents & (POLLHUP | POLLERR | POLLNVAL)) || ready;
}

// Readable, yet ncurses got no byte and none is waiting: the terminal has
// reached its end (or fails to read).
bool AtEndOfInput() {
  int waiting = 0;
  return ioctl(InputFd, FIONREAD, &waiting) != 0 || waiting == 0;
}

int NextCode() {
  if (GivenBack.empty()) {
    return getch();
  }
  int code = GivenBack.front();
  GivenBack.pop_front();
  return code;
}

void GiveBack(int code) {
  if (code != ERR) {
    GivenBack.push_front(code);
  }
}

// The next code of a report, waiting a little for a report that a slow
// link delivers in parts.
int NextReportCode() {
  int code = NextCode();
  if (code == ERR) {
    pollfd watch{InputFd, POLLIN, 0};
    if (poll(&watch, 1, kReportPauseMs) > 0) {
      code = NextCode();
    }
  }
  return code;
}

// Reads the report that ESC and introducer may start, and answers whether
// it was one, taken whole and dropped: no byte of a terminal's answer
// becomes a key. When it was none, the codes read after the introducer are
// given back as keys. ESC and introducer alone are always a key.
bool DropReport(int introducer) {
  TtyReportScan scan;
  TtyReport state = TtyReportStart(scan, introducer);
  std::vector<int> codes;
  while (state == TtyReport::Cut) {
    int code = codes.empty() ? NextCode() : NextReportCode();
    if (code == ERR) {
      if (!codes.empty() && TtyReportOnlyFromTerminal(scan)) {
        return true;
      }
      break;
    }
    codes.push_back(code);
    state = TtyReportTake(scan, code);
  }
  if (state == TtyReport::Whole) {
    return true;
  }
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
    GiveBack(*code);
  }
  return false;
}

// After ESC [ with bracketed paste on: the rest of a paste's start, then its
// text up to the end, handed to the PC as one paste (pc/keyboard.h), never
// as keys. False, the codes read given back, when it is no paste's start.
bool TakePaste(std::vector<PcKey>& keys) {
  std::vector<int> codes;
  for (char expected : kPasteStart) {
    codes.push_back(codes.empty() ? NextCode() : NextReportCode());
    if (codes.back() != expected) {
      for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        GiveBack(*code);
      }
      return false;
    }
  }
  std::string text;
  while (!text.ends_with(kPasteEnd)) {
    int code = NextCode();
    if (code == ERR) {
      pollfd watch{InputFd, POLLIN, 0};
      if (poll(&watch, 1, kPastePauseMs) <= 0) {
        break;  // the end never came: what came is the paste
      }
    } else if (code >= 0 && code <= 0xFF) {
      text += static_cast<char>(code);
    }
  }
  if (text.ends_with(kPasteEnd)) {
    text.resize(text.size() - kPasteEnd.size());
  }
  KeyboardAddPasteText(Utf8ToCp437(text));
  keys.push_back(ExtendedKey(scan::Paste));
  return true;
}

// After ESC: a paste (with bracketed paste on) or a report, each taken whole.
bool TakenAsNoKey(int introducer, std::vector<PcKey>& keys) {
  if (introducer == '[' && TtyBracketedPaste() && TakePaste(keys)) {
    return true;
  }
  return DropReport(introducer);
}

// A UTF-8 lead byte that no continuation byte follows is a byte of its
// own: Alt + letter from a terminal that sends 8-bit meta without UTF-8.
bool RawMetaByte(int code, PcKey& key) {
  if (code < 0xC0 || code > 0xFF) {
    return false;
  }
  int next = NextCode();
  GiveBack(next);
  if (next >= 0x80 && next < 0xC0) {
    return false;
  }
  Utf8Left = 0;
  return MetaLetterKey(static_cast<char32_t>(code), key);
}

// A press of the left or right button or a wheel turn, at its cell; the
// terminal's selection (Shift held) is not the program's, nor is a click on
// the request to enlarge the terminal.
void TakeMouseEvent() {
  MEVENT event;
  if (getmouse(&event) != OK || (event.bstate & BUTTON_SHIFT) || TtyTooSmall()) {
    return;
  }
  MouseEvent pc;
  if (event.bstate & BUTTON1_PRESSED) {
    pc.action = MouseAction::LeftPress;
  } else if (event.bstate & BUTTON3_PRESSED) {
    pc.action = MouseAction::RightPress;
  } else if (event.bstate & BUTTON4_PRESSED) {
    pc.action = MouseAction::WheelUp;
  } else if (event.bstate & BUTTON5_PRESSED) {
    pc.action = MouseAction::WheelDown;
  } else {
    return;
  }
  pc.column = static_cast<uint8_t>(std::clamp(event.x + 1, 1, 255));
  pc.row = static_cast<uint8_t>(std::clamp(event.y + TtyViewShownTop(), 1, 255));
  MousePush(pc);
}

// Takes what ncurses has; ESC followed at once by a key is Alt with it. A
// resize ends the reading: ncurses' next read would first repaint the old
// page at the new size.
TtyInput DrainKeys(std::vector<PcKey>& keys, int& taken, int& mouseEvents) {
  TtyInput result = TtyInput::Keys;
  nodelay(stdscr, TRUE);
  for (int code = NextCode(); code != ERR; code = NextCode()) {
    ++taken;
    if (code == KEY_RESIZE) {
      return TtyInput::Resized;
    }
    bool alt = false;
    if (code == 27) {
      int next = NextCode();
      if (next == 27) {
        keys.push_back(CharKey(27));  // Esc pressed twice in quick succession
      } else if (next != ERR && next != KEY_RESIZE && TakenAsNoKey(next, keys)) {
        continue;
      } else if (next != ERR && next != KEY_RESIZE) {
        alt = true;
        code = next;
      } else if (next == KEY_RESIZE) {
        keys.push_back(CharKey(27));
        return TtyInput::Resized;
      }
    }
    if (code == KEY_MOUSE) {
      TakeMouseEvent();
      ++mouseEvents;
      continue;
    }
    auto viewKey = ViewKeys.find(code);
    if (viewKey != ViewKeys.end()) {
      bool moved = TtyViewScroll(viewKey->second.scan == scan::Up ? -1 : 1);
      result = moved ? TtyInput::ViewMoved : result;
      continue;
    }
    PcKey key;
    if ((!alt && RawMetaByte(code, key)) || TtyTranslateKey(code, alt, key)) {
      keys.push_back(key);
    }
  }
  return result;
}

}  // namespace

TtyInput TtyReadKeys(int timeoutMs, std::vector<PcKey>& keys) {
  size_t before = keys.size();
  bool ready = false;
  if (timeoutMs == 0 && WaitForInput(0, ready) && !ready) {
    return TtyInput::Keys;  // the cheap answer to a busy caller: nothing came
  }
  for (;;) {
    int taken = 0, mouseEvents = 0;
    TtyInput result = DrainKeys(keys, taken, mouseEvents);
    bool came = keys.size() > before || mouseEvents > 0;
    if (result != TtyInput::Keys || came || timeoutMs == 0) {
      return result;
    }
    if (!WaitForInput(timeoutMs, ready)) {
      return TtyInput::HangUp;
    }
    if (ready) {
      result = DrainKeys(keys, taken, mouseEvents);
      if (taken == 0 && AtEndOfInput()) {
        return TtyInput::HangUp;
      }
      came = keys.size() > before || mouseEvents > 0;
      if (result != TtyInput::Keys || came || timeoutMs > 0) {
        return result;
      }
    } else if (timeoutMs > 0) {
      return TtyInput::Keys;
    }
  }
}
