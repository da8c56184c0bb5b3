/*
 * Builds the text from the character bytes of the shown cells, row by row, trimming each row and
 * converting it from code page 437 before the blank rows at the end are cut.
 */
#include "host/page_text.h"

#include <cstdint>

#include "pc/bios_video.h"
#include "pc/code_page_437.h"
#include "pc/memory.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

}  // namespace

std::string PageText() {
  const uint8_t* cells = ShownCells();
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    for (int column = 0; column < kColumns; ++column) {
      // Cells are two bytes apart, so row 1, column 0 is at byte 160. Codes 0 and 0xFF become
      // blanks here so that the trimming below removes them too.
      uint8_t ch = cells[2 * (row * kColumns + column)];
      line.push_back(static_cast<char>(ch == 0 || ch == 0xFF ? ' ' : ch));
    }
    // On a blank row the search gives npos, and npos + 1 wraps to 0, which empties the line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += Cp437ToUtf8(line) + "\n";
  }
  size_t last = text.find_last_not_of('\n');  // the last row's line end stays
  // For "A" followed by three line ends, last is 0 and the erase starts at 2, keeping one.
  text.erase(last == std::string::npos ? 0 : last + 2);
  return text;
}
