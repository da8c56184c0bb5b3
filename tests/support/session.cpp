/*
 * Scripted sessions: the exceptions of the scripted host become a
 * SessionEnd; the screen is read from the shown page's cells.
 */
#include "support/session.h"

#include <algorithm>

#include "pc/bios_video.h"
#include "pc/code_page_437.h"
#include "pc/graphics.h"
#include "pc/memory.h"

namespace {

// A row is 80 cells of two bytes, character first and attribute second: (1, 1) is offset 0 and
// (80, 25) is 24 * 160 + 79 * 2 = 3998. Nothing checks the range, so x must be 1 to 80 and y 1 to
// 25.
const uint8_t* Cell(const uint8_t* page, int x, int y) {
  return page + (y - 1) * 160 + (x - 1) * 2;
}

std::string RowOf(const uint8_t* page, int y) {
  std::string row;
  for (int x = 1; x <= 80; ++x) {
    row += static_cast<char>(*Cell(page, x, y));
  }
  return row;
}

}  // namespace

void StartSession(const std::vector<PcKey>& keys) {
  ScriptReset();
  ScriptPushKeys(keys);
}

// A plain return keeps the default How::Returned. Exceptions other than the two script ones pass
// through to the caller.
SessionEnd RunSession(const std::function<void()>& code) {
  SessionEnd end;
  try {
    code();
  } catch (const ScriptEnded&) {
    end.how = SessionEnd::How::ScriptEnded;
  } catch (const ScriptExit& exit) {
    end.how = SessionEnd::How::Exited;
    end.exitCode = exit.code;
    end.message = exit.message;
  }
  return end;
}

std::string ScreenRow(int y) {
  return RowOf(ShownCells(), y);
}

// A glyph may take several bytes here, so column arithmetic belongs on ScreenRow.
std::string ScreenRowUtf8(int y) {
  return Cp437ToUtf8(ScreenRow(y));
}

std::string Trimmed(std::string row) {
  // Strips blanks alone; a cell holding character 0 stays and makes the row non-empty.
  while (!row.empty() && row.back() == ' ') {
    row.pop_back();
  }
  return row;
}

std::string ScreenText() {
  std::string text;
  for (int y = 1; y <= 25; ++y) {
    text += Trimmed(ScreenRowUtf8(y)) + "\n";
  }
  return text;
}

bool LabelsInExponentForm() {
  // all_of is true for an empty list, hence the separate check that something was drawn.
  return !GraphicsTexts.empty() &&
         std::all_of(GraphicsTexts.begin(), GraphicsTexts.end(), [](const GraphicsText& label) {
           return label.text.find('E') != std::string::npos;
         });
}

std::string AttrRow(int y, int x0, int x1, const std::vector<std::pair<uint8_t, char>>& legend) {
  std::string row;
  for (int x = x0; x <= x1; ++x) {
    const uint8_t attr = ScreenAttr(x, y);
    // The first legend entry with the attribute wins.
    auto named = std::find_if(legend.begin(), legend.end(),
                              [attr](const auto& entry) { return entry.first == attr; });
    row += named == legend.end() ? '.' : named->second;
  }
  return row;
}

uint8_t ScreenChar(int x, int y) {
  return Cell(ShownCells(), x, y)[0];
}
uint8_t ScreenAttr(int x, int y) {
  return Cell(ShownCells(), x, y)[1];
}

CursorPlace ShownCursor() {
  CursorPlace place;
  // The video state counts columns and rows from 0.
  place.x = Video.cursorColumn[Video.activePage] + 1;
  place.y = Video.cursorRow[Video.activePage] + 1;
  place.hidden = CursorShapeHidden(Video.cursorStart, Video.cursorEnd);
  return place;
}

std::string PageRow(int page, int y) {
  // The byte offset of the page within the segment must fit 16 bits.
  return RowOf(VideoPointer(kColourSegment, static_cast<uint16_t>(page * kPageBytes)), y);
}
