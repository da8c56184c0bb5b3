/*
 * The screen layer: the one place that knows the text screen.
 *
 * Cells are addressed by column x (1..80) and row y (1..25), (1, 1) top
 * left; a page is 80 x 25 two-byte cells (character in code page 437, then
 * attribute = foreground + 16 * background, bit 7 blink), 160 bytes a row.
 * Direct writes (screen_draw.h) go into the cells of VideoPage at
 * VideoSegment; the video BIOS is used only for mode, fonts, cursor, page
 * and scrolling, here.
 */
#pragma once

#include <cstdint>

#include "pc/memory.h"

// The screen layer's mirror of the BIOS state: the text size and adapter
// InitScreen reads, the page and segment direct writes go to, the cursor as
// ReadCursor last found it. One record for the one screen; InitScreen fills
// it again from the BIOS.
struct ScreenRecord {
  int16_t ScreenCols = 80;
  int16_t ScreenRows = 25;
  bool IsColour = true;
  uint8_t VideoPage = 0;
  uint16_t VideoBase = kColourSegment;
  uint16_t VideoSegment = kColourSegment;
  uint8_t CursorX = 1;
  uint8_t CursorY = 1;
  uint8_t CursorShape[2] = {13, 0};  // start, end scan line
  bool ExtendedLines = false;
  bool EgaVga = false;
  bool VgaPresent = false;
  // The console text mode in force when InitScreen began; SetManyLines adds
  // the 8x8 font flag to it.
  int StartMode = 3;
};

extern ScreenRecord Screen;

void InitScreen();
void ReadCursor();
uint8_t ActivePage();
void SelectPage(uint8_t page);
void ClearPage(uint8_t page, uint8_t attr);
// Makes the page shown now the page written (Screen.VideoPage and its segment).
void SelectShownPage();
bool DetectEgaVga();
void SetManyLines();
void SetNormalLines();

void MoveCursor(uint8_t x, uint8_t y);
void SetCursorNormal();
void SetCursorInsert();
void HideCursor();
void ShowCursor();

// VideoSegment for VideoPage: VideoBase + 0x100 * VideoPage in colour modes, 0xB000 in mode 7.
void RecomputeVideoSegment();

// Refresh ScreenCols and ScreenRows from the video BIOS (mode query, row byte + 1).
void RefreshScreenSize();

// Top-left corner for a width x height window asked for at (x, y), where 0
// centres it; a window running past the right or bottom edge is moved back
// inside. Refreshes the screen size first.
struct WindowCorner {
  uint8_t x, y;
};
WindowCorner PlaceWindow(uint8_t x, uint8_t y, int width, int height);
