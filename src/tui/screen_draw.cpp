/*
 * Direct writes into the cells of VideoPage: text at the cursor or at a
 * cell, centred fields, attribute runs, frames and saved blocks.
 *
 * A cell index p = (y - 1) * 80 + (x - 1) numbers the 2000 cells of a page
 * row by row; the text cursor is the BIOS cursor of VideoPage. Writes that
 * run past the page's 4096 bytes are dropped, so no caller can reach the
 * memory of another page.
 */
#include "tui/screen_draw.h"

#include <algorithm>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/memory.h"
#include "tui/screen.h"

namespace {

constexpr int kCols = 80;
constexpr int kRows = 25;
constexpr int kCells = kCols * kRows;
// A cell is two bytes, character first and attribute second, so a page of 4096 bytes holds 2048
// cells, 48 more than the 2000 on the screen. Writes to cells 2000 to 2047 therefore still land in
// the page, below the last visible row.
constexpr int kPageCells = kPageBytes / 2;
constexpr uint8_t kScrollFill = 0x07;

// Answers null for an index outside the page, so callers test the pointer before use. The largest
// accepted index, 2047, gives byte offset 4094, which fits the 16-bit cast.
uint8_t* CellPointer(int index) {
  if (index < 0 || index >= kPageCells) {
    return nullptr;
  }
  return VideoPointer(Screen.VideoSegment, static_cast<uint16_t>(index * 2));
}

void PutCell(int index, uint8_t ch, uint8_t attr) {
  if (uint8_t* cell = CellPointer(index)) {
    cell[0] = ch;
    cell[1] = attr;
  }
}

void PutAttr(int index, uint8_t attr) {
  if (uint8_t* cell = CellPointer(index)) {
    cell[1] = attr;
  }
}

// Both coordinates count from 1: x = 3, y = 2 gives cell 82. An x beyond 80 is not stopped here
// and simply continues into the next row.
int CellIndex(int x, int y) {
  return (y - 1) * kCols + (x - 1);
}

void PutText(const std::string& text, int index, uint8_t attr) {
  for (unsigned char ch : text) {
    PutCell(index++, ch, attr);
  }
}

// The BIOS cursor counts row and column from 0, so nothing is subtracted as in CellIndex.
int CursorCell() {
  BiosCursor cursor = BiosReadCursor(Screen.VideoPage);
  return cursor.row * kCols + cursor.column;
}

// Inverse of CursorCell: cell 165 becomes column 5 of row 2, both counted from 0.
void PlaceCursorAtCell(int index) {
  BiosSetCursor(Screen.VideoPage, static_cast<uint8_t>(index % kCols),
                static_cast<uint8_t>(index / kCols));
}

// A long text may ask for more rows than the screen has. The cap at 25 comes before the narrowing
// cast, because 256 rows would otherwise wrap to 0.
void ScrollScreenUp(int rows) {
  BiosScrollUp(static_cast<uint8_t>(std::min(rows, kRows)), 0, 0, kRows - 1, kCols - 1,
               kScrollFill);
}

// Scrolls the whole screen up until a text of n cells from cell p ends before cell limit;
// answers the text's new start.
int ScrollToFit(int p, int n, int limit) {
  // Rounds the excess up to whole rows, so the text keeps its column. With p = 1990, n = 20 and
  // limit = 1999 the excess is 11, one row is scrolled and the new start is 1910. A text longer
  // than the screen can get a negative start; PutCell then drops its beginning and the end stays
  // visible.
  int rows = (p + n - limit + kCols - 1) / kCols;
  ScrollScreenUp(rows);
  return p - kCols * rows;
}

bool IsDouble(char style) {
  return style == 'D' || style == 'd';
}

struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Corners join a horizontal and a vertical line, so each mix of single and double needs its own
// set of code page 437 characters. Any style letter other than D or d counts as single.
FrameChars FrameCharsFor(char horizontalStyle, char verticalStyle) {
  bool h = IsDouble(horizontalStyle);
  bool v = IsDouble(verticalStyle);
  if (h && v) {
    return {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
  }
  if (h) {
    return {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3};
  }
  if (v) {
    return {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA};
  }
  return {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
}

}  // namespace

void WriteText(const std::string& text) {
  int n = static_cast<int>(text.size());
  if (n == 0) {
    return;
  }
  int p = CursorCell();
  // The limit is one cell short of the screen's end, so that the cursor placed after the text is
  // at most at cell 1999 and stays on the screen.
  if (p + n > kCells - 1) {
    p = ScrollToFit(p, n, kCells - 1);
  }
  PutText(text, p, CurrentAttr);
  PlaceCursorAtCell(p + n);
}

void WriteLine(const std::string& text) {
  int n = static_cast<int>(text.size());
  int p = CursorCell();
  int lastRowStart = kCells - kCols;
  // The text must end by cell 1920, the start of the last row, so that the new line begins there
  // at the latest. An empty text on the last row needs one row of scrolling for the same reason.
  if (n > 0 && p + n > lastRowStart) {
    p = ScrollToFit(p, n, lastRowStart);
  } else if (n == 0 && p >= lastRowStart) {
    ScrollScreenUp(1);
    p -= kCols;
  }
  PutText(text, p, CurrentAttr);
  // An empty text must still advance, even from column 0: p = 160 goes to 240. A text that exactly
  // fills its row already ends at the next row's start and gets no further advance, so 80
  // characters from 160 also end at 240.
  int q = n > 0 ? p + n : (p / kCols + 1) * kCols;
  if (q % kCols != 0) {
    q = (q / kCols + 1) * kCols;
  }
  PlaceCursorAtCell(q);
}

void WriteAt(const std::string& text, uint8_t x, uint8_t y, uint8_t attr) {
  int p = CellIndex(x, y);
  PutText(text, p, attr);
  PlaceCursorAtCell(p + static_cast<int>(text.size()));
}

void WriteCentred(const std::string& text,
                  uint8_t x,
                  uint8_t y,
                  uint8_t width,
                  uint8_t padAttr,
                  uint8_t textAttr) {
  // An odd blank goes to the right: width 10 with 5 characters gives 2 blanks on the left and 3 on
  // the right. A text wider than the field gets no padding and is written whole from x, running
  // past the width.
  int pad = std::max(0, width - static_cast<int>(text.size()));
  int left = pad / 2;
  int p = CellIndex(x, y);
  PutText(std::string(left, ' '), p, padAttr);
  PutText(text, p + left, textAttr);
  PutText(std::string(pad - left, ' '), p + left + static_cast<int>(text.size()), padAttr);
}

// Changes attributes only and leaves the characters. A count that passes column 80 goes on in the
// next row.
void PaintRow(uint8_t x, uint8_t y, uint8_t count, uint8_t attr) {
  int p = CellIndex(x, y);
  for (int i = 0; i < count; ++i) {
    PutAttr(p + i, attr);
  }
}

void PaintColumn(uint8_t x, uint8_t y, uint8_t count, uint8_t attr) {
  int p = CellIndex(x, y);
  for (int i = 0; i < count; ++i) {
    PutAttr(p + i * kCols, attr);
  }
}

void DrawFrame(char horizontalStyle,
               char verticalStyle,
               uint8_t x,
               uint8_t y,
               uint8_t width,
               uint8_t height,
               uint8_t attr) {
  if (y < 1 || y > kRows || x < 1 || x > kCols || width < 2 || width > kCols) {
    return;
  }
  FrameChars c = FrameCharsFor(horizontalStyle, verticalStyle);
  int top = CellIndex(x, y);
  PutCell(top, c.topLeft, attr);
  PutCell(top + width - 1, c.topRight, attr);
  // The height is tested after the upper corners are written, so a height outside 2 to 25 leaves
  // just those two cells.
  if (height < 2 || height > kRows) {
    return;
  }
  for (int row = 1; row <= height - 2; ++row) {
    PutCell(top + row * kCols, c.vertical, attr);
    PutCell(top + row * kCols + width - 1, c.vertical, attr);
  }
  int bottom = top + (height - 1) * kCols;
  PutCell(bottom, c.bottomLeft, attr);
  PutCell(bottom + width - 1, c.bottomRight, attr);
  for (int column = 1; column <= width - 2; ++column) {
    PutCell(top + column, c.horizontal, attr);
    PutCell(bottom + column, c.horizontal, attr);
  }
}

BlockBuffer NewBlockBuffer() {
  return std::make_unique<BlockCells>();
}

// Blocks larger than a page are cut at the save area's end.
void SaveBlock(BlockCells& buffer, uint8_t x, uint8_t y, uint8_t width, uint8_t height) {
  size_t i = 0;
  for (int row = 0; row < height; ++row) {
    // Both the size of the buffer and the step of i are even, so a free i also means a free i + 1
    // for the attribute.
    for (int column = 0; column < width && i < buffer.size(); ++column) {
      const uint8_t* cell = CellPointer(CellIndex(x + column, y + row));
      // A cell outside the page is stored as a blank rather than skipped, so that every later cell
      // keeps the position where RestoreBlock looks for it.
      buffer[i++] = cell ? cell[0] : ' ';
      buffer[i++] = cell ? cell[1] : 0x07;
    }
  }
}

void SaveAndClearBlock(BlockCells& buffer,
                       uint8_t x,
                       uint8_t y,
                       uint8_t width,
                       uint8_t height,
                       uint8_t attr) {
  // Saving has to come first, since the blanks overwrite the very cells being saved.
  SaveBlock(buffer, x, y, width, height);
  for (int row = 0; row < height; ++row) {
    PutText(std::string(width, ' '), CellIndex(x, y + row), attr);
  }
}

// The buffer stores no dimensions, so width and height must be those given to SaveBlock; another
// width would shift each row after the first.
void RestoreBlock(const BlockCells& buffer, uint8_t x, uint8_t y, uint8_t width, uint8_t height) {
  size_t i = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width && i < buffer.size(); ++column) {
      PutCell(CellIndex(x + column, y + row), buffer[i], buffer[i + 1]);
      i += 2;
    }
  }
}
