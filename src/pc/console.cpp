/*
 * The console layer. Its cursor is the BIOS cursor of the shown page; its
 * output goes straight into that page's cells, wraps at the right edge of
 * the text window and scrolls the window (new rows blank in CurrentAttr).
 * An extended key read as 0 leaves its scan code pending for the next read.
 */
#include "pc/console.h"

#include "pc/bios_video.h"
#include "pc/host_link.h"
#include "pc/keyboard.h"
#include "pc/memory.h"
#include "pc/mouse.h"
#include "pc/timer.h"

// Interprets output byte by byte: codes 7, 8, 10 and 13 act, other bytes are stored as cells and
// move the cursor on. Window corners count from 1 and the BIOS cursor from 0, which is why ones
// are added and taken off throughout. Key reads and waits look at ScanPending before the keyboard,
// so the second half of an extended key comes before a newer key.
uint8_t CurrentAttr = 0x07;

namespace {

TextWindow Window;
int TextMode = 3;
bool ScanPending = false;
uint8_t PendingScan = 0;

uint8_t ScreenRowsNow() {
  return static_cast<uint8_t>(BiosData[kBiosRowsMinusOne] + 1);
}

uint8_t& CursorCol() {
  return Video.cursorColumn[Video.activePage];
}
uint8_t& CursorLine() {
  return Video.cursorRow[Video.activePage];
}

void ScrollWindowUp() {
  BiosScrollUp(1, Window.y1 - 1, Window.x1 - 1, Window.y2 - 1, Window.x2 - 1, CurrentAttr);
}

void LineFeed() {
  if (CursorLine() + 1 >= Window.y2) {
    ScrollWindowUp();
  } else {
    ++CursorLine();
  }
}

void StoreCharacter(uint8_t ch) {
  uint8_t* cell = ShownCells() + CursorLine() * 160 + CursorCol() * 2;
  cell[0] = ch;
  cell[1] = CurrentAttr;
  // The wrap comes right after the last column is filled, so a character in the bottom right
  // corner scrolls the window at once.
  if (CursorCol() + 1 >= Window.x2) {
    CursorCol() = Window.x1 - 1;
    LineFeed();
  } else {
    ++CursorCol();
  }
}

void WriteCharacter(uint8_t ch) {
  switch (ch) {
    case 7:
      ConsoleBell();
      break;
    case 8:
      // Stops at the left edge: with x1 of 1, column 1 moves to 0 and column 0 stays. The cell is
      // not erased.
      if (CursorCol() >= Window.x1) {
        --CursorCol();
      }
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      CursorCol() = Window.x1 - 1;
      break;
    default:
      StoreCharacter(ch);
      break;
  }
}

}  // namespace

void SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
  if (x1 < 1 || x1 > x2 || x2 > 80 || y1 < 1 || y1 > y2 || y2 > ScreenRowsNow()) {
    return;
  }
  Window = TextWindow{x1, y1, x2, y2};
  PlaceCursor(1, 1);
}

TextWindow ReadWindow() {
  return Window;
}

void PlaceCursor(uint8_t column, uint8_t row) {
  int x = Window.x1 + column - 1;
  int y = Window.y1 + row - 1;
  if (column < 1 || row < 1 || x > Window.x2 || y > Window.y2) {
    return;
  }
  CursorCol() = static_cast<uint8_t>(x - 1);
  CursorLine() = static_cast<uint8_t>(y - 1);
}

// With x1 of 10, a stored column of 9 gives 9 + 2 - 10 = 1.
uint8_t CursorColumn() {
  return static_cast<uint8_t>(CursorCol() + 2 - Window.x1);
}
uint8_t CursorRow() {
  return static_cast<uint8_t>(CursorLine() + 2 - Window.y1);
}

void ConsoleWrite(std::string_view text) {
  for (char c : text) {
    WriteCharacter(static_cast<uint8_t>(c));
  }
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  WriteCharacter(13);
  WriteCharacter(10);
}

bool KeyWaiting() {
  return ScanPending || BiosKeyReady();
}

bool WaitForKeyOrMouse() {
  while (!ScanPending && KeyboardQueued() == 0 && !MouseEventWaiting()) {
    HostPollKeys(-1);
  }
  return !ScanPending && KeyboardQueued() == 0;
}

void WaitForKeyOrClick() {
  MouseReset();
  for (;;) {
    if (!WaitForKeyOrMouse()) {
      if (ReadConsoleKey() == 0) {
        ReadConsoleKey();
      }
      return;
    }
    MouseAction action = MouseReadEvent().action;
    if (action == MouseAction::LeftPress || action == MouseAction::RightPress) {
      return;
    }
  }
}

char ReadConsoleKey() {
  if (ScanPending) {
    ScanPending = false;
    return static_cast<char>(PendingScan);
  }
  PcKey key = BiosReadKey();
  if (key.ch == 0) {
    ScanPending = true;
    PendingScan = key.scan;
  }
  return static_cast<char>(key.ch);
}

char UpperCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void SetTextMode(int mode) {
  // The low byte is the BIOS mode, so 0x103 sets mode 3 and leaves the font flag for the test
  // below.
  BiosSetMode(static_cast<uint8_t>(mode & 0xFF));
  if (mode & kFont8x8) {
    BiosLoadRomFont(0x12);
  }
  TextMode = mode;
  // The cursor needs no placing here, as the mode set has already put it home.
  Window = TextWindow{1, 1, 80, ScreenRowsNow()};
}

int ConsoleTextMode() {
  return TextMode;
}

// Touches only the console's own state; the cells and the cursor in Video stay as they are.
void ConsoleReset() {
  CurrentAttr = 0x07;
  Window = TextWindow{};
  TextMode = 3;
  ScanPending = false;
  PendingScan = 0;
}
