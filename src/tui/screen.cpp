/*
 * Screen state, text mode set-up, display pages and the hardware cursor.
 *
 * The state variables describe the text mode found by InitScreen and the
 * page the direct writes go to (VideoPage, whose cells start at
 * VideoSegment). Everything here talks to the video BIOS through
 * VideoInterrupt; the cells themselves are written in screen_draw.cpp.
 */
#include "tui/screen.h"

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/memory.h"

int16_t ScreenCols = 80;
int16_t ScreenRows = 25;
bool IsColour = true;
uint8_t VideoPage = 0;
uint16_t VideoBase = kColourSegment;
uint16_t VideoSegment = kColourSegment;
uint8_t CursorX = 1;
uint8_t CursorY = 1;
uint8_t CursorShape[2] = {13, 0};
bool ExtendedLines = false;
bool EgaVga = false;
bool VgaPresent = false;

namespace {

constexpr uint8_t kMonoMode = 7;
constexpr uint8_t kNormalShape[2] = {13, 0};
constexpr uint8_t kInsertShape[2] = {13, 10};
constexpr uint8_t kHiddenShape[2] = {0x14, 0};

// The console text mode in force when InitScreen began; SetManyLines adds the 8x8 font flag to it.
int StartMode = 3;

Registers CallVideo(uint8_t service,
                    uint8_t al = 0,
                    uint16_t bx = 0,
                    uint16_t cx = 0,
                    uint16_t dx = 0) {
  Registers regs;
  regs.ax = MakeWord(service, al);
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  VideoInterrupt(regs);
  return regs;
}

int16_t BiosRowCount() {
  return static_cast<int16_t>(BiosData[kBiosRowsMinusOne] + 1);
}

void ApplyCursorShape(uint8_t start, uint8_t end) {
  CallVideo(0x01, 0, 0, MakeWord(start, end));
}

void CopyCurrentShape() {
  Registers regs = CallVideo(0x03, 0, MakeWord(VideoPage, 0));
  CursorShape[0] = HighByte(regs.cx);
  CursorShape[1] = LowByte(regs.cx);
}

void SetRememberedShape(const uint8_t shape[2]) {
  CursorShape[0] = shape[0];
  CursorShape[1] = shape[1];
  ShowCursor();
}

void LoadRomFont(uint8_t subfunction) {
  CallVideo(0x11, subfunction);
}

void UseWholeScreenWindow() {
  // The console window goes to the whole screen without moving the cursor.
  uint8_t column = CursorColumn();
  uint8_t row = CursorRow();
  TextWindow old = ReadWindow();
  SetWindow(1, 1, static_cast<uint8_t>(ScreenCols), static_cast<uint8_t>(ScreenRows));
  PlaceCursor(static_cast<uint8_t>(old.x1 + column - 1), static_cast<uint8_t>(old.y1 + row - 1));
}

}  // namespace

void RefreshScreenSize() {
  Registers regs = CallVideo(0x0F);
  ScreenCols = HighByte(regs.ax);
  ScreenRows = BiosRowCount();
}

void RecomputeVideoSegment() {
  VideoSegment = IsColour ? static_cast<uint16_t>(VideoBase + 0x100 * VideoPage) : kMonoSegment;
}

void InitScreen() {
  StartMode = ConsoleTextMode();
  Registers mode = CallVideo(0x0F);
  uint8_t modeNumber = LowByte(mode.ax);
  ScreenCols = HighByte(mode.ax);
  ScreenRows = BiosRowCount();
  IsColour = modeNumber != kMonoMode;
  VideoPage = HighByte(mode.bx);
  VideoBase = IsColour ? kColourSegment : kMonoSegment;
  RecomputeVideoSegment();
  CopyCurrentShape();
  EgaVga = DetectEgaVga();
  if (EgaVga && BiosData[kBiosRowsMinusOne] > 40) {
    ExtendedLines = true;
  }
  uint8_t newMode = modeNumber == 0 ? 2 : modeNumber == 1 ? 3 : modeNumber;
  CallVideo(0x00, newMode);
  ScreenRows = BiosRowCount();
  if (EgaVga) {
    if (ExtendedLines) {
      SetManyLines();
    } else {
      SetNormalLines();
    }
  }
}

bool DetectEgaVga() {
  Registers state = CallVideo(0x1C, 0x00, 0, 7);
  if (LowByte(state.ax) == 0x1C) {
    VgaPresent = true;
    return true;
  }
  VgaPresent = false;
  Registers access = CallVideo(0x12, 0x00, 0x32);
  if (LowByte(access.ax) == 0x12) {
    return false;  // MCGA
  }
  Registers info = CallVideo(0x12, 0x00, 0x10, 0xFFFF);
  return info.cx != 0xFFFF;
}

void SetManyLines() {
  LoadRomFont(0x12);
  if (VgaPresent) {
    SetTextMode(StartMode | kFont8x8);
  }
  ScreenRows = BiosRowCount();
  BiosData[kBiosVideoControl] |= 0x01;
  UseWholeScreenWindow();
}

void SetNormalLines() {
  LoadRomFont(VgaPresent ? 0x14 : 0x11);
  ScreenRows = BiosRowCount();
  BiosData[kBiosVideoControl] &= static_cast<uint8_t>(~0x01);
  UseWholeScreenWindow();
}

void ReadCursor() {
  Registers regs = CallVideo(0x03, 0, MakeWord(ActivePage(), 0));
  CursorX = static_cast<uint8_t>(LowByte(regs.dx) + 1);
  CursorY = static_cast<uint8_t>(HighByte(regs.dx) + 1);
  CursorShape[0] = HighByte(regs.cx);
  CursorShape[1] = LowByte(regs.cx);
}

uint8_t ActivePage() {
  return HighByte(CallVideo(0x0F).bx);
}

void SelectPage(uint8_t page) {
  CallVideo(0x05, page);
}

void ClearPage(uint8_t page, uint8_t attr) {
  CallVideo(0x02, 0, MakeWord(page, 0), 0, 0);
  CallVideo(0x09, ' ', MakeWord(page, attr), 2000);
}

void MoveCursor(uint8_t x, uint8_t y) {
  CallVideo(0x02, 0, MakeWord(VideoPage, 0), 0,
            MakeWord(static_cast<uint8_t>(y - 1), static_cast<uint8_t>(x - 1)));
}

void SetCursorNormal() {
  SetRememberedShape(kNormalShape);
}

void SetCursorInsert() {
  SetRememberedShape(kInsertShape);
}

void HideCursor() {
  CopyCurrentShape();
  ApplyCursorShape(kHiddenShape[0], kHiddenShape[1]);
}

void ShowCursor() {
  ApplyCursorShape(CursorShape[0], CursorShape[1]);
}

WindowCorner PlaceWindow(uint8_t x, uint8_t y, int width, int height) {
  RefreshScreenSize();
  int left = x != 0 ? x : (ScreenCols - width) / 2;
  int top = y != 0 ? y : (ScreenRows - height) / 2;
  if (left + width > ScreenCols) {
    left = ScreenCols - width + 1;
  }
  if (top + height > ScreenRows) {
    top = ScreenRows - height + 1;
  }
  return {static_cast<uint8_t>(left), static_cast<uint8_t>(top)};
}
