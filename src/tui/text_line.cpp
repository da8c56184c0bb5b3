/*
 * The text line: a flat dispatch of one small handler per key, the row
 * redrawn whole after each.
 */
#include "tui/text_line.h"

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "pc/timer.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr size_t kShown = 80;
constexpr char kEnter = 13, kEscape = 27, kBackspace = 8;

// Pulls a cursor beyond the text back to its end, then moves the view just far enough: with first
// 0 and cursor 80, first becomes 1 and the cursor shows in column 80.
void Scroll(TextLine& line) {
  line.cursor = std::min(line.cursor, line.text.size());
  if (line.cursor < line.first) {
    line.first = line.cursor;
  } else if (line.cursor >= line.first + kShown) {
    line.first = line.cursor - kShown + 1;
  }
}

void Draw(TextLine& line, uint8_t row, uint8_t attr) {
  Scroll(line);
  std::string shown = line.text.substr(std::min(line.first, line.text.size()), kShown);
  // Blanks fill the row so that nothing of a longer text drawn before stays visible.
  shown.resize(kShown, ' ');
  WriteAt(shown, 1, row, attr);
  MoveCursor(static_cast<uint8_t>(line.cursor - line.first + 1), row);
}

void Insert(TextLine& line, char c) {
  if (line.text.size() >= kTextLineLongest) {
    ConsoleBell();
    return;
  }
  line.text.insert(line.cursor, 1, c);
  ++line.cursor;
}

void Backspace(TextLine& line) {
  // The cursor is unsigned, so stepping back from 0 would wrap to a huge position.
  if (line.cursor > 0) {
    line.text.erase(--line.cursor, 1);
  }
}

void Delete(TextLine& line) {
  if (line.cursor < line.text.size()) {
    line.text.erase(line.cursor, 1);
  }
}

// Pasted text as typed; line ends and tabs become blanks, other control
// characters are dropped.
void Paste(TextLine& line) {
  for (char c : KeyboardPasteText()) {
    // Where char is signed, codes from 128 up would be negative and fail the range test without
    // this conversion.
    uint8_t code = static_cast<uint8_t>(c);
    if (c == '\r' || c == '\n' || c == '\t') {
      Insert(line, ' ');
    } else if (code >= 32 && code <= 254) {
      Insert(line, c);
    }
  }
}

void ExtendedKey(TextLine& line, uint8_t scanCode) {
  switch (scanCode) {
    case scan::Paste:
      Paste(line);
      break;
    case scan::Home:
      line.cursor = 0;
      break;
    case scan::End:
      line.cursor = line.text.size();
      break;
    case scan::Left:
      line.cursor -= line.cursor > 0 ? 1 : 0;
      break;
    case scan::Right:
      line.cursor += line.cursor < line.text.size() ? 1 : 0;
      break;
    case scan::Del:
      Delete(line);
      break;
    default:
      break;
  }
}

void Click(TextLine& line, uint8_t row) {
  MouseEvent event = MouseReadEvent();
  if (event.action == MouseAction::LeftPress && event.row == row) {
    // Columns count from 1: with first 20, a click in column 5 gives position 24. A click past the
    // text lands at its end.
    line.cursor = std::min(line.first + event.column - 1, line.text.size());
  }
}

}  // namespace

// Edits go straight into the line, so after Esc the caller still finds the changed text there.
// Both keys that end the loop switch pastes off again.
bool EditTextLine(TextLine& line, uint8_t row, uint8_t attr) {
  MouseReset();
  KeyboardTakePastes(true);
  for (;;) {
    Draw(line, row, attr);
    if (WaitForKeyOrMouse()) {
      Click(line, row);
      continue;
    }
    char key = ReadConsoleKey();
    if (key == kEnter || key == kEscape) {
      KeyboardTakePastes(false);
      return key == kEnter;
    }
    // A zero character announces an extended key, whose scan code is the next character read.
    if (key == 0) {
      ExtendedKey(line, static_cast<uint8_t>(ReadConsoleKey()));
    } else if (key == kBackspace) {
      Backspace(line);
    } else if (static_cast<uint8_t>(key) >= 32 && static_cast<uint8_t>(key) <= 254) {
      Insert(line, key);
    }
  }
}
