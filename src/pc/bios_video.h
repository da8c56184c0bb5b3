/*
 * The video BIOS (interrupt 0x10) of a colour VGA in text mode 3, 80 x 25.
 *
 * Callers fill a register set and call VideoInterrupt, as on the PC. The
 * services kept are the ones the system uses:
 *   AH 0x00 set mode AL (blanks all pages, cursors home, page 0 shown)
 *   AH 0x01 cursor shape CH start, CL end (CH bit 5 or a start line past 15 hides it)
 *   AH 0x02 cursor position of page BH to row DH, column DL (0-based)
 *   AH 0x03 read cursor of page BH: DH row, DL column, CH/CL shape
 *   AH 0x05 select active page AL
 *   AH 0x06 scroll up AL lines (0 = clear) window CH,CL..DH,DL, fill attr BH
 *   AH 0x08 read character AL and attribute AH at the cursor of page BH
 *   AH 0x09 write character AL, attribute BL, CX times at the cursor of page BH
 *   AH 0x0F mode query: AL mode, AH columns, BH active page
 *   AH 0x11 load ROM font (AL 0x11, 0x12, 0x14 into block 0); the emulated
 *           screen keeps 25 rows for every font
 *   AH 0x12 BL 0x10 EGA information (changes CX); BL 0x32 not supported
 *   AH 0x1C AL 0 save-state size: answers AL 0x1C (this is a VGA)
 * The typed calls below each make one VideoInterrupt of these services;
 * pages are 0..7, rows and columns 0-based as the BIOS counts them.
 * VideoState is what the host reads to show the screen.
 */
#pragma once

#include <cstdint>

struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

inline uint8_t HighByte(uint16_t word) {
  return static_cast<uint8_t>(word >> 8);
}
inline uint8_t LowByte(uint16_t word) {
  return static_cast<uint8_t>(word & 0xFF);
}
inline uint16_t MakeWord(uint8_t high, uint8_t low) {
  return static_cast<uint16_t>(high << 8 | low);
}

struct VideoState {
  uint8_t mode = 3;
  uint8_t activePage = 0;
  uint8_t cursorColumn[8] = {};  // 0-based, per page
  uint8_t cursorRow[8] = {};
  uint8_t cursorStart = 13;  // scan lines of the cursor shape
  uint8_t cursorEnd = 14;
};

extern VideoState Video;

void VideoInterrupt(Registers& regs);

struct BiosModeInfo {
  uint8_t mode;
  uint8_t width;  // columns
  uint8_t activePage;
};

struct BiosCursor {
  uint8_t column, row;           // 0-based
  uint8_t shapeStart, shapeEnd;  // scan lines
};

// AH 0x00, 0x01, 0x02, 0x03, 0x05.
void BiosSetMode(uint8_t mode);
void BiosSetCursorShape(uint8_t start, uint8_t end);
void BiosSetCursor(uint8_t page, uint8_t column, uint8_t row);
BiosCursor BiosReadCursor(uint8_t page);
void BiosSelectPage(uint8_t page);
// AH 0x06: scrolls the window rows top..bottom, columns left..right of the shown page up by
// rowCount rows (0 clears it), filling with fillAttr.
void BiosScrollUp(uint8_t rowCount,
                  uint8_t top,
                  uint8_t left,
                  uint8_t bottom,
                  uint8_t right,
                  uint8_t fillAttr);
// AH 0x09: ch in attr, count times from the cursor of page.
void BiosWriteRepeated(uint8_t page, uint8_t ch, uint8_t attr, uint16_t count);
// AH 0x0F, 0x11.
BiosModeInfo BiosModeQuery();
void BiosLoadRomFont(uint8_t subfunction);
// The adapter tests. AH 0x1C AL 0: AL as answered (0x1C on a VGA).
uint8_t BiosStateSizeQuery(uint16_t stateMask);
// AH 0x12 BL 0x32: AL as answered (0x12 on an MCGA).
uint8_t BiosVideoAccessSwitch();
// AH 0x12 BL 0x10 with CX 0xFFFF: CX as answered (still 0xFFFF without an EGA).
uint16_t BiosEgaInformation();

// Power-on state: mode 3, blank pages, BIOS data set for 25 rows, no window recorded.
void VideoReset();

// Start of the cells the adapter shows now (the active page of the current mode).
uint8_t* ShownCells();

// True when the shape given by start/end scan lines hides the cursor.
bool CursorShapeHidden(uint8_t start, uint8_t end);
