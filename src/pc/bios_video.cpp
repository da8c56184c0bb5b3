/*
 * The video BIOS of a colour VGA in text mode. Video holds the adapter's
 * registers (mode, shown page, per-page cursors, cursor shape); the cells
 * live in VideoRam and the row count and control byte in BiosData, where
 * the system reads them. Every text mode keeps 80 x 25 cells a page.
 */
#include "pc/bios_video.h"

#include "pc/memory.h"
#include "pc/window_record.h"

VideoState Video;

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr uint8_t kBlank = 0x20;
constexpr uint8_t kNormalAttr = 0x07;

// Mode 7 has its own segment and ignores the page; other modes place page n at n * kPageBytes, the
// mask keeping n within 0..7.
uint8_t* PageCells(uint8_t page) {
  if (Video.mode == 7) {
    return VideoPointer(kMonoSegment);
  }
  return VideoPointer(kColourSegment, static_cast<uint16_t>((page & 7) * kPageBytes));
}

// Each cell is two bytes, character then attribute, so row 1, column 2 lies (80 + 2) * 2 = 164
// bytes into the page.
uint8_t* CellAt(uint8_t page, int row, int column) {
  return PageCells(page) + (row * kColumns + column) * 2;
}

// Clears the whole 64 KiB whatever the mode, so no page keeps old text after a mode change.
void BlankAllPages() {
  for (int i = 0; i < 0x10000; i += 2) {
    VideoRam[i] = kBlank;
    VideoRam[i + 1] = kNormalAttr;
  }
}

void SetMode(uint8_t mode) {
  // The top bit is dropped, so 0x83 selects mode 3; the pages are blanked below even then.
  Video.mode = mode & 0x7F;
  Video.activePage = 0;
  for (int page = 0; page < kTextPages; ++page) {
    Video.cursorColumn[page] = 0;
    Video.cursorRow[page] = 0;
  }
  Video.cursorStart = 13;
  Video.cursorEnd = 14;
  BiosData[kBiosRowsMinusOne] = kRows - 1;
  BlankAllPages();
}

// Scrolls rows top..bottom, columns left..right of the shown page by lines
// (0 clears the window); up moves text towards the top row.
void ScrollWindow(bool up, int lines, int top, int left, int bottom, int right, uint8_t attr) {
  if (bottom >= kRows) {
    bottom = kRows - 1;
  }
  if (right >= kColumns) {
    right = kColumns - 1;
  }
  // Corners are clamped only at the bottom and right, so a window starting beyond the screen ends
  // up inverted here and is left alone.
  if (top > bottom || left > right) {
    return;
  }
  int height = bottom - top + 1;
  if (lines == 0 || lines > height) {
    lines = height;
  }
  int width = (right - left + 1) * 2;
  for (int i = 0; i < height; ++i) {
    // Rows are taken in the direction of the scroll so that each source row is read before it is
    // overwritten. Up by 1 over rows 0..24 copies row 1 to 0, then 2 to 1, and so on; down starts
    // at row 24 instead.
    int row = up ? top + i : bottom - i;
    int source = up ? row + lines : row - lines;
    uint8_t* target = CellAt(Video.activePage, row, left);
    // The last `lines` rows visited have no source inside the window and are filled; with lines
    // equal to height that is every row.
    if (i < height - lines) {
      const uint8_t* from = CellAt(Video.activePage, source, left);
      for (int b = 0; b < width; ++b) {
        target[b] = from[b];
      }
    } else {
      for (int b = 0; b < width; b += 2) {
        target[b] = kBlank;
        target[b + 1] = attr;
      }
    }
  }
}

// The cursor stays where it is. The run continues onto following rows and stops at the page's end:
// from row 24, column 78, a count of 5 writes just cells 1998 and 1999.
void WriteRepeated(uint8_t page, uint8_t ch, uint8_t attr, uint16_t count) {
  uint8_t* cells = PageCells(page);
  int cell = Video.cursorRow[page & 7] * kColumns + Video.cursorColumn[page & 7];
  for (int i = 0; i < count && cell < kColumns * kRows; ++i, ++cell) {
    cells[cell * 2] = ch;
    cells[cell * 2 + 1] = attr;
  }
}

void EgaInformation(Registers& regs) {
  if (LowByte(regs.bx) == 0x10) {
    regs.bx = MakeWord(0, 3);  // colour, 256 KiB
    regs.cx = 0x0009;          // feature bits 0, switches 9
  }
  // BL 0x32 (video memory access, MCGA) is not supported: AL stays as given.
}

// Runs one service through VideoInterrupt and hands back the registers it left, so a service that
// changes nothing returns the caller's own inputs.
Registers CallVideo(uint8_t service,
                    uint8_t al,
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

}  // namespace

bool CursorShapeHidden(uint8_t start, uint8_t) {
  return (start & 0x20) != 0 || (start & 0x1F) > 15;
}

void VideoReset() {
  Video = VideoState{};
  // The clearing must come first: the control byte and the row count that SetMode stores live in
  // BiosData.
  for (uint8_t& byte : BiosData) {
    byte = 0;
  }
  BiosData[kBiosVideoControl] = 0x60;
  SetMode(3);
  WindowRecordReset();
}

// Answers go back in the same registers; a service not handled here leaves them as given.
void VideoInterrupt(Registers& regs) {
  // For scrolling, BH is the fill attribute instead, and this page value goes unused.
  uint8_t page = HighByte(regs.bx) & 7;
  switch (HighByte(regs.ax)) {
    case 0x00:
      SetMode(LowByte(regs.ax));
      break;
    case 0x01:
      Video.cursorStart = HighByte(regs.cx);
      Video.cursorEnd = LowByte(regs.cx);
      break;
    case 0x02:
      Video.cursorRow[page] = HighByte(regs.dx);
      Video.cursorColumn[page] = LowByte(regs.dx);
      break;
    case 0x03:
      regs.dx = MakeWord(Video.cursorRow[page], Video.cursorColumn[page]);
      regs.cx = MakeWord(Video.cursorStart, Video.cursorEnd);
      break;
    case 0x05:
      Video.activePage = LowByte(regs.ax) & 7;
      break;
    case 0x06:
    case 0x07:
      // Scrolling acts on the active page, since no register is left to name one.
      ScrollWindow(HighByte(regs.ax) == 0x06, LowByte(regs.ax), HighByte(regs.cx), LowByte(regs.cx),
                   HighByte(regs.dx), LowByte(regs.dx), HighByte(regs.bx));
      break;
    case 0x08: {
      const uint8_t* cell = CellAt(page, Video.cursorRow[page], Video.cursorColumn[page]);
      regs.ax = MakeWord(cell[1], cell[0]);
      break;
    }
    case 0x09:
      WriteRepeated(page, LowByte(regs.ax), LowByte(regs.bx), regs.cx);
      break;
    case 0x0F: {
      // Modes 0 and 1 report 40 columns although their cells are still laid out 80 to a row.
      uint8_t columns = (Video.mode <= 1) ? 40 : kColumns;
      regs.ax = MakeWord(columns, Video.mode);
      regs.bx = MakeWord(Video.activePage, LowByte(regs.bx));
      break;
    }
    case 0x11:
      // ROM fonts: the emulated screen keeps 25 rows whatever the font.
      BiosData[kBiosRowsMinusOne] = kRows - 1;
      break;
    case 0x12:
      EgaInformation(regs);
      break;
    case 0x1C:
      // AL is changed only for subfunction 0; the echoed 0x1C is what BiosStateSizeQuery returns.
      if (LowByte(regs.ax) == 0) {
        regs.ax = MakeWord(HighByte(regs.ax), 0x1C);
        regs.bx = 0x0010;  // 64-byte blocks needed for the state
      }
      break;
    default:
      break;
  }
}

void BiosSetMode(uint8_t mode) {
  CallVideo(0x00, mode);
}

void BiosSetCursorShape(uint8_t start, uint8_t end) {
  CallVideo(0x01, 0, 0, MakeWord(start, end));
}

void BiosSetCursor(uint8_t page, uint8_t column, uint8_t row) {
  CallVideo(0x02, 0, MakeWord(page, 0), 0, MakeWord(row, column));
}

BiosCursor BiosReadCursor(uint8_t page) {
  Registers regs = CallVideo(0x03, 0, MakeWord(page, 0));
  return {LowByte(regs.dx), HighByte(regs.dx), HighByte(regs.cx), LowByte(regs.cx)};
}

void BiosSelectPage(uint8_t page) {
  CallVideo(0x05, page);
}

void BiosScrollUp(uint8_t rowCount,
                  uint8_t top,
                  uint8_t left,
                  uint8_t bottom,
                  uint8_t right,
                  uint8_t fillAttr) {
  CallVideo(0x06, rowCount, MakeWord(fillAttr, 0), MakeWord(top, left), MakeWord(bottom, right));
}

void BiosWriteRepeated(uint8_t page, uint8_t ch, uint8_t attr, uint16_t count) {
  CallVideo(0x09, ch, MakeWord(page, attr), count);
}

BiosModeInfo BiosModeQuery() {
  Registers regs = CallVideo(0x0F, 0);
  return {LowByte(regs.ax), HighByte(regs.ax), HighByte(regs.bx)};
}

void BiosLoadRomFont(uint8_t subfunction) {
  CallVideo(0x11, subfunction);
}

uint8_t BiosStateSizeQuery(uint16_t stateMask) {
  return LowByte(CallVideo(0x1C, 0x00, 0, stateMask).ax);
}

// AL goes in as 0 and, with BL 0x32 unsupported, comes back as 0.
uint8_t BiosVideoAccessSwitch() {
  return LowByte(CallVideo(0x12, 0x00, 0x32).ax);
}

// CX starts as 0xFFFF so that an unanswered call can be told apart; this adapter answers 0x0009.
uint16_t BiosEgaInformation() {
  return CallVideo(0x12, 0x00, 0x10, 0xFFFF).cx;
}

// No mask is needed as in PageCells: service 0x05 stores the active page already reduced to 0..7.
uint8_t* ShownCells() {
  if (Video.mode == 7) {
    return VideoPointer(kMonoSegment);
  }
  return VideoPointer(kColourSegment, static_cast<uint16_t>(Video.activePage * kPageBytes));
}
