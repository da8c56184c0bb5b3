/*
 * Draining the terminal's input: ncurses' codes, with the codes read ahead
 * and given back taken first, turned into PC keys by the key table
 * (tty_key_table); pastes, reports and mouse events taken whole.
 */
#include "host/tty/tty_keys.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <deque>

#include <ncurses.h>

#include "host/tty/tty_key_table.h"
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

// The terminal's input and the codes read ahead and given back, taken again
// before ncurses' input.
struct InputState {
  int inputFd = 0;
  std::deque<int> givenBack;
};
InputState State;

}  // namespace

void TtyKeysInit(int inputFd) {
  State = {};
  State.inputFd = inputFd;
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  TtyKeyTableInit();
}

namespace {

// Waits for input on the terminal; false when it has gone (hang-up, error).
bool WaitForInput(int timeoutMs, bool& ready) {
  pollfd watch{State.inputFd, POLLIN, 0};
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
  return ioctl(State.inputFd, FIONREAD, &waiting) != 0 || waiting == 0;
}

int NextCode() {
  if (State.givenBack.empty()) {
    return getch();
  }
  int code = State.givenBack.front();
  State.givenBack.pop_front();
  return code;
}

void GiveBack(int code) {
  if (code != ERR) {
    State.givenBack.push_front(code);
  }
}

// The next code of a report, waiting a little for a report that a slow
// link delivers in parts.
int NextReportCode() {
  int code = NextCode();
  if (code == ERR) {
    pollfd watch{State.inputFd, POLLIN, 0};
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
      pollfd watch{State.inputFd, POLLIN, 0};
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
  return TtyMetaByteKey(code, key);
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
    int rows = 0;
    if (TtyViewKey(code, rows)) {
      bool moved = TtyViewScroll(rows);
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
