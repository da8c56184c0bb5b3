/*
 * The listing's pages drawn into the saved-and-cleared screen; other keys
 * than the page keys and Esc are taken and ignored.
 */
#include "present/paged_listing.h"

#include <cstdint>

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "present/display.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr uint8_t kListingAttr = 0x1F;
constexpr uint8_t kTitleAttr = 0x1E;
constexpr char kEsc = 27;
// Row 24: a terminal of 24 rows shows the listing whole (rows 1 to 24).
constexpr uint8_t kFooterRow = 24;

enum class PageKey { Next, Previous, Leave, Other };

// Returns at the first key press or click and loops past other mouse events, such as movement and
// releases.
PageKey ReadPageKey() {
  MouseReset();
  for (;;) {
    // A false answer means a key is waiting. A page key arrives as two reads, 0 and then the scan
    // code; without the second read the scan code would be taken as the next key.
    if (!WaitForKeyOrMouse()) {
      char ch = ReadConsoleKey();
      if (ch != 0) {
        return ch == kEsc ? PageKey::Leave : PageKey::Other;
      }
      uint8_t scanCode = static_cast<uint8_t>(ReadConsoleKey());
      return scanCode == scan::PgDn   ? PageKey::Next
             : scanCode == scan::PgUp ? PageKey::Previous
                                      : PageKey::Other;
    }
    MouseAction action = MouseReadEvent().action;
    if (action == MouseAction::LeftPress || action == MouseAction::RightPress) {
      return PageKey::Leave;
    }
  }
}

// Redraws the whole page from scratch, so a short last page shows no lines from the page before.
// The cleared screen goes into a buffer dropped on return; the caller keeps the copy that matters.
void DrawPage(const std::string& title, const std::vector<std::string>& lines, size_t page) {
  BlockBuffer cleared = NewBlockBuffer();
  SaveAndClearBlock(*cleared, 1, 1, 80, 25, kListingAttr);
  // Rounds up: 41 lines give (41 + 19) / 20 = 3 pages. An empty listing still counts as one page,
  // so the footer reads 1 of 1.
  size_t pages = lines.empty() ? 1 : (lines.size() + kListingPageRows - 1) / kListingPageRows;
  // Starting in column 2, 78 characters end in column 79, inside the 80-column screen.
  WriteAt(title.substr(0, 78), 2, 2, kTitleAttr);
  for (size_t row = 0; row < kListingPageRows; ++row) {
    size_t index = page * kListingPageRows + row;
    if (index < lines.size()) {
      // Rows run from 4 to 23, which leaves row 24 for the footer.
      WriteAt(lines[index].substr(0, 79), 1, static_cast<uint8_t>(4 + row), kListingAttr);
    }
  }
  std::string footer = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages) +
                       "    PgDn PgUp: turn    Esc: leave";
  WriteAt(footer, 2, kFooterRow, kTitleAttr);
}

}  // namespace

void ShowPagedListing(OutputSettings& output,
                      const std::string& title,
                      const std::vector<std::string>& lines) {
  if (output.PrintingOn) {
    // The printer gets the lines uncut, whereas the screen cuts each to 79 characters.
    PrintLine(output, title);
    for (const std::string& line : lines) {
      PrintLine(output, line);
    }
  }
  // Must be taken before the first page is drawn, as it is the only copy of the caller's screen
  // that survives until the restore.
  BlockBuffer saved = NewBlockBuffer();
  SaveBlock(*saved, 1, 1, 80, 25);
  size_t pages = lines.empty() ? 1 : (lines.size() + kListingPageRows - 1) / kListingPageRows;
  size_t page = 0;
  HideCursor();
  while (true) {
    DrawPage(title, lines, page);
    PageKey key = ReadPageKey();
    if (key == PageKey::Leave) {
      break;
    }
    // The two bounds keep page within 0 to pages - 1; page is unsigned, so stepping back from 0
    // would wrap. A key that turns nothing just redraws the same page.
    if (key == PageKey::Next && page + 1 < pages) {
      ++page;
    } else if (key == PageKey::Previous && page > 0) {
      --page;
    }
  }
  RestoreBlock(*saved, 1, 1, 80, 25);
  ShowCursor();
}
