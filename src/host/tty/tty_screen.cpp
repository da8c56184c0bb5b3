/*
 * The text page on the terminal. Shown keeps the character and attribute
 * last sent for each of the 2000 cells; a present sends only the cells
 * whose bytes differ, then places the cursor, and lets ncurses write the
 * difference. Colour pair 1 + fg + 16 * bg stands for a PC attribute's
 * colours (8-colour terminals: bright foregrounds in bold; no colours, or
 * NO_COLOR set: the attributes of MonoLookOf); bit 7 blinks. A terminal of
 * 24 rows shows the rows of the view (tty_view), PC row ViewTop on its
 * first row; when the view moves, all of it is sent again.
 */
#include "host/tty/tty_screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <ncurses.h>
#include <term.h>

#include "host/tty/tty_frame.h"
#include "host/tty/tty_graphics.h"
#include "host/tty/tty_palette.h"
#include "host/tty/tty_restore.h"
#include "host/tty/tty_view.h"
#include "pc/bios_video.h"
#include "pc/code_page_437.h"
#include "pc/graphics.h"
#include "pc/memory.h"
#include "pc/window_record.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = kViewScreenRows;
constexpr int kLeastRows = kRows - 1;

// What the terminal shows now, as last sent.
struct ScreenState {
  uint16_t shown[kColumns * kRows] = {};
  bool shownValid = false;
  bool showingGraphics = false;
  bool showingTooSmall = false;
  int viewTop = 1;            // the PC row on the terminal's first row
  bool useColours = false;    // the terminal has colours and NO_COLOR does not ask for none
  bool coloursExact = false;  // a pair for every attribute, 16 foregrounds
  int cursorStyleShown = -1;  // -1 unknown, 0 hidden, 1 normal, 2 insert
  int cursorStyleSent = -1;   // the style last sent with Ss
  int cursorRowShown = -1, cursorColumnShown = -1;
  const char* cursorStyleSet = nullptr;  // terminfo Ss, when the terminal has it
  bool cursorShapeChanged = false;       // Ss was sent in this run
};
ScreenState State;
// DECSCUSR 0: the shape the user configured (terminfo's Se is a steady
// block on xterm, not the user's choice).
constexpr const char* kCursorShapeDefault = "\x1b[0 q";

short PairOf(uint8_t attr) {
  if (!State.useColours) {
    return 0;
  }
  int fg = attr & 15, bg = (attr >> 4) & 7;
  int pair = State.coloursExact ? 1 + fg + 16 * bg : 1 + (fg & 7) + 8 * bg;
  return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

attr_t StyleOf(uint8_t attr) {
  attr_t style = A_NORMAL;
  if (!State.useColours) {
    MonoLook look = MonoLookOf(attr);
    style |= (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
  } else if (!State.coloursExact && (attr & 8)) {
    style |= A_BOLD;
  }
  if (attr & 0x80) {
    style |= A_BLINK;
  }
  return style;
}

void DrawCell(int row, int column, uint8_t ch, uint8_t attr) {
  wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(ch)), 0};
  cchar_t cell;
  setcchar(&cell, glyph, StyleOf(attr), PairOf(attr), nullptr);
  mvadd_wch(row, column, &cell);
}

// The rows of the view; cells out of it keep their last shown bytes, for
// the view is repainted whole when it moves.
bool DrawChangedCells() {
  const uint8_t* cells = ShownCells();
  bool changed = false;
  int first = (State.viewTop - 1) * kColumns,
      end = std::min(kRows, State.viewTop - 1 + LINES) * kColumns;
  for (int i = first; i < end; ++i) {
    uint16_t now = static_cast<uint16_t>(cells[2 * i] | cells[2 * i + 1] << 8);
    if (State.shownValid && State.shown[i] == now) {
      continue;
    }
    State.shown[i] = now;
    DrawCell(i / kColumns - (State.viewTop - 1), i % kColumns, cells[2 * i], cells[2 * i + 1]);
    changed = true;
  }
  State.shownValid = true;
  return changed;
}

// 0 hidden, 1 normal, 2 insert; a shape of more than four scan lines (the
// insert cursor, 13 to 10 wrapping round) counts as a block.
int CursorStyle() {
  uint8_t start = Video.cursorStart, end = Video.cursorEnd;
  if (CursorShapeHidden(start, end)) {
    return 0;
  }
  int scanLines = end >= start ? end - start + 1 : (16 - start) + end + 1;
  return scanLines > 4 ? 2 : 1;
}

// The row of the shown page's cursor (0-based), or -1 when it is hidden or off the page.
int ShownCursorRow() {
  int row = Video.cursorRow[Video.activePage], column = Video.cursorColumn[Video.activePage];
  return row < kRows && column < kColumns && CursorStyle() != 0 ? row : -1;
}

// Drawing cells moves ncurses' cursor, so after any drawing (force) the
// cursor is placed again even when the PC's cursor stayed. A cursor out of
// the view is hidden.
bool PlaceCursor(bool force) {
  int pageRow = ShownCursorRow(), column = Video.cursorColumn[Video.activePage];
  int row = pageRow - (State.viewTop - 1);
  int style = pageRow >= 0 && row >= 0 && row < LINES ? CursorStyle() : 0;
  bool same = style == State.cursorStyleShown &&
              (style == 0 || (row == State.cursorRowShown && column == State.cursorColumnShown));
  if (same && !force) {
    return false;
  }
  if (style != State.cursorStyleShown) {
    curs_set(style == 0 ? 0 : State.cursorStyleSet ? 1 : style);
  }
  if (style != 0) {
    move(row, column);
  }
  State.cursorStyleShown = style;
  State.cursorRowShown = row;
  State.cursorColumnShown = column;
  return true;
}

void ApplyCursorStyle() {
  if (State.cursorStyleSet == nullptr || State.cursorStyleShown == 0 ||
      State.cursorStyleShown == State.cursorStyleSent) {
    return;
  }
  if (!State.cursorShapeChanged) {
    State.cursorShapeChanged = true;
    TtyAddReset(kCursorShapeDefault);  // from now on every way out puts the user's shape back
  }
  State.cursorStyleSent = State.cursorStyleShown;
  putp(tiparm(State.cursorStyleSet,
              State.cursorStyleShown == 2 ? 2 : 4));  // steady block / underline
  fflush(stdout);
}

// text in lines of at most width characters, broken between words (a word
// longer than a line is cut into pieces).
std::vector<std::string> WrapWords(const std::string& text, int width) {
  const size_t limit = width < 1 ? 1 : static_cast<size_t>(width);
  std::vector<std::string> wrapped;
  std::string line;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    for (; word.size() > limit; word.erase(0, limit)) {
      if (!line.empty()) {
        wrapped.push_back(line);
        line.clear();
      }
      wrapped.push_back(word.substr(0, limit));
    }
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      wrapped.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) {
    wrapped.push_back(line);
  }
  return wrapped;
}

void ShowTooSmall() {
  if (State.showingTooSmall) {
    return;
  }
  State.showingTooSmall = true;
  State.shownValid = false;
  erase();
  const std::vector<std::string> wrapped =
      WrapWords("Please enlarge the terminal to at least 80 x 24 for Olvar.", COLS);
  for (size_t row = 0; row < wrapped.size() && row < static_cast<size_t>(LINES); ++row) {
    mvaddstr(static_cast<int>(row), 0, wrapped[row].c_str());
  }
  curs_set(0);
  State.cursorStyleShown = 0;
  refresh();
}

// What the view must show: the shown cursor's row and the open windows'.
TtyViewFacts ViewFacts() {
  TtyViewFacts facts;
  int cursorRow = ShownCursorRow();
  if (cursorRow >= 0) {
    facts.push_back({cursorRow + 1, cursorRow + 1});
  }
  int recorded = std::min(OpenWindows.open, kRecordedWindows);
  for (int i = 0; i < recorded; ++i) {
    const WindowRows& window = OpenWindows.windows[static_cast<size_t>(i)];
    facts.push_back({window.top, window.bottom});
  }
  return facts;
}

// Follows the view; a moved view is sent whole.
void MoveView() {
  int top = TtyViewTop(ViewFacts(), LINES);
  if (top != State.viewTop) {
    State.viewTop = top;
    State.shownValid = false;
  }
}

}  // namespace

void TtyScreenInit() {
  State = {};
  State.useColours = has_colors() && !TtyNoColourAsked();
  if (State.useColours) {
    start_color();
    State.coloursExact = COLORS >= 16 && COLOR_PAIRS > 128;
    int colours = COLORS >= 256 ? 256 : COLORS >= 16 ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < (State.coloursExact ? 16 : 8); ++fg) {
        short pair = PairOf(static_cast<uint8_t>(fg | bg << 4));
        if (pair > 0) {
          init_pair(pair, static_cast<short>(TerminalColour(static_cast<uint8_t>(fg), colours)),
                    static_cast<short>(TerminalColour(static_cast<uint8_t>(bg), colours)));
        }
      }
    }
  }
  const char* style = tigetstr("Ss");
  State.cursorStyleSet =
      (style != nullptr && style != reinterpret_cast<char*>(-1)) ? style : nullptr;
  TtyRepaintAll();
}

bool TtyTooSmall() {
  return LINES < kLeastRows || COLS < kColumns;
}

const char* TtyCursorStyleReset() {
  return State.cursorShapeChanged ? kCursorShapeDefault : "";
}

void TtyRepaintAll() {
  State.shownValid = false;
  TtyForgetGraphics();
  State.showingTooSmall = false;
  State.cursorStyleShown = -1;
  clearok(curscr, TRUE);
}

void TtyPresent() {
  TtyFrame frame;  // what follows leaves in one write
  if (TtyTooSmall()) {
    ShowTooSmall();
    return;
  }
  if (State.showingTooSmall) {
    TtyRepaintAll();
  }
  if (GraphicsMode) {
    State.showingGraphics = true;
    frame.End();  // a picture goes out as it is written
    TtyPresentGraphics();
    return;
  }
  if (State.showingGraphics) {
    State.showingGraphics = false;
    TtyLeaveGraphics();
    TtyRepaintAll();
    redrawwin(stdscr);
  }
  MoveView();
  bool cellsChanged = DrawChangedCells();
  bool cursorChanged = PlaceCursor(cellsChanged);
  if (cellsChanged || cursorChanged) {
    refresh();
    ApplyCursorStyle();
  }
}
