/*
 * Screen state, text mode set-up, display pages and the hardware cursor.
 *
 * The state variables describe the text mode found by InitScreen and the
 * page the direct writes go to (VideoPage, whose cells start at
 * VideoSegment). Everything here talks to the video BIOS through its typed
 * calls; the cells themselves are written in screen_draw.cpp.
 */
#include "tui/screen.h"

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/memory.h"

ScreenRecord Screen;

namespace {

constexpr uint8_t kMonoMode = 7;
constexpr uint8_t kNormalShape[2] = {13, 0};
constexpr uint8_t kInsertShape[2] = {13, 10};
constexpr uint8_t kHiddenShape[2] = {0x14, 0};

int16_t BiosRowCount() {
  return static_cast<int16_t>(BiosData[kBiosRowsMinusOne] + 1);
}

void CopyCurrentShape() {
  BiosCursor cursor = BiosReadCursor(Screen.VideoPage);
  Screen.CursorShape[0] = cursor.shapeStart;
  Screen.CursorShape[1] = cursor.shapeEnd;
}

void SetRememberedShape(const uint8_t shape[2]) {
  Screen.CursorShape[0] = shape[0];
  Screen.CursorShape[1] = shape[1];
  ShowCursor();
}

void UseWholeScreenWindow() {
  // The console window goes to the whole screen without moving the cursor.
  uint8_t column = CursorColumn();
  uint8_t row = CursorRow();
  TextWindow old = ReadWindow();
  SetWindow(1, 1, static_cast<uint8_t>(Screen.ScreenCols), static_cast<uint8_t>(Screen.ScreenRows));
  PlaceCursor(static_cast<uint8_t>(old.x1 + column - 1), static_cast<uint8_t>(old.y1 + row - 1));
}

}  // namespace

void RefreshScreenSize() {
  Screen.ScreenCols = BiosModeQuery().width;
  Screen.ScreenRows = BiosRowCount();
}

void RecomputeVideoSegment() {
  Screen.VideoSegment = Screen.IsColour
                            ? static_cast<uint16_t>(Screen.VideoBase + 0x100 * Screen.VideoPage)
                            : kMonoSegment;
}

void InitScreen() {
  Screen.StartMode = ConsoleTextMode();
  BiosModeInfo mode = BiosModeQuery();
  uint8_t modeNumber = mode.mode;
  Screen.ScreenCols = mode.width;
  Screen.ScreenRows = BiosRowCount();
  Screen.IsColour = modeNumber != kMonoMode;
  Screen.VideoPage = mode.activePage;
  Screen.VideoBase = Screen.IsColour ? kColourSegment : kMonoSegment;
  RecomputeVideoSegment();
  CopyCurrentShape();
  Screen.EgaVga = DetectEgaVga();
  // The emulated BIOS keeps 25 rows, so no 43- or 50-line mode is ever found in force.
  if (Screen.EgaVga && BiosData[kBiosRowsMinusOne] > 40) {
    Screen.ExtendedLines = true;
  }
  uint8_t newMode = modeNumber == 0 ? 2 : modeNumber == 1 ? 3 : modeNumber;
  BiosSetMode(newMode);
  Screen.ScreenRows = BiosRowCount();
  if (Screen.EgaVga) {
    if (Screen.ExtendedLines) {
      SetManyLines();
    } else {
      SetNormalLines();
    }
  }
}

bool DetectEgaVga() {
  if (BiosStateSizeQuery(7) == 0x1C) {
    Screen.VgaPresent = true;
    return true;
  }
  // The emulated adapter is a VGA: the MCGA and EGA tests stay as the steps of the adapter test.
  Screen.VgaPresent = false;
  if (BiosVideoAccessSwitch() == 0x12) {
    return false;  // MCGA
  }
  return BiosEgaInformation() != 0xFFFF;
}

// Runs only for a 43- or 50-line mode found in force, which the emulated BIOS never has.
void SetManyLines() {
  BiosLoadRomFont(0x12);
  if (Screen.VgaPresent) {
    SetTextMode(Screen.StartMode | kFont8x8);
  }
  Screen.ScreenRows = BiosRowCount();
  BiosData[kBiosVideoControl] |= 0x01;
  UseWholeScreenWindow();
}

void SetNormalLines() {
  BiosLoadRomFont(Screen.VgaPresent ? 0x14 : 0x11);
  Screen.ScreenRows = BiosRowCount();
  BiosData[kBiosVideoControl] &= static_cast<uint8_t>(~0x01);
  UseWholeScreenWindow();
}

void ReadCursor() {
  BiosCursor cursor = BiosReadCursor(ActivePage());
  Screen.CursorX = static_cast<uint8_t>(cursor.column + 1);
  Screen.CursorY = static_cast<uint8_t>(cursor.row + 1);
  Screen.CursorShape[0] = cursor.shapeStart;
  Screen.CursorShape[1] = cursor.shapeEnd;
}

uint8_t ActivePage() {
  return BiosModeQuery().activePage;
}

void SelectPage(uint8_t page) {
  BiosSelectPage(page);
}

void SelectShownPage() {
  Screen.VideoPage = ActivePage();
  RecomputeVideoSegment();
}

void ClearPage(uint8_t page, uint8_t attr) {
  BiosSetCursor(page, 0, 0);
  BiosWriteRepeated(page, ' ', attr, 2000);
}

void MoveCursor(uint8_t x, uint8_t y) {
  BiosSetCursor(Screen.VideoPage, static_cast<uint8_t>(x - 1), static_cast<uint8_t>(y - 1));
}

void SetCursorNormal() {
  SetRememberedShape(kNormalShape);
}

void SetCursorInsert() {
  SetRememberedShape(kInsertShape);
}

void HideCursor() {
  CopyCurrentShape();
  BiosSetCursorShape(kHiddenShape[0], kHiddenShape[1]);
}

void ShowCursor() {
  BiosSetCursorShape(Screen.CursorShape[0], Screen.CursorShape[1]);
}

WindowCorner PlaceWindow(uint8_t x, uint8_t y, int width, int height) {
  RefreshScreenSize();
  int left = x != 0 ? x : (Screen.ScreenCols - width) / 2;
  int top = y != 0 ? y : (Screen.ScreenRows - height) / 2;
  if (left + width > Screen.ScreenCols) {
    left = Screen.ScreenCols - width + 1;
  }
  if (top + height > Screen.ScreenRows) {
    top = Screen.ScreenRows - height + 1;
  }
  return {static_cast<uint8_t>(left), static_cast<uint8_t>(top)};
}
