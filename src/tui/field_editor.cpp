/*
 * The field editor. One Editor record carries the state of a call: the
 * current field (1-based), the cursor column on its row, insert mode and
 * single-field mode. The position in a field is the cursor column minus
 * FirstCol plus one. Keys come from the console layer, an extended key as 0
 * and then its scan code; each key has one small handler. A click on a
 * field moves the editor to it.
 */
#include "tui/field_editor.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "tui/monitor_dialog.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"
#include "tui/timed_message.h"

namespace {

constexpr uint8_t kDefaultFg = 11;  // light cyan
constexpr uint8_t kDefaultBg = 1;   // blue
constexpr uint8_t kRefusedFg = 15;
constexpr uint8_t kRefusedBg = 1;
constexpr uint16_t kRefusedDelayMs = 1200;
constexpr uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27;

struct Editor {
  FieldForm* form = nullptr;
  int current = 1;
  int column = 1;
  bool insertMode = false;
  bool singleField = false;
  bool done = false;
  bool escapeEnds = false;
  FieldsEnd end = FieldsEnd::LastField;
  uint8_t callerAttr = 0;
  BlockBuffer indicatorCells;
  BlockBuffer monitorCells;
};

EditField& Field(Editor& e, int n) {
  return *e.form->Fields[n - 1];
}

EditField& Current(Editor& e) {
  return Field(e, e.current);
}

int LastField(const Editor& e) {
  return e.form->FieldCount;
}

int Width(const EditField& f) {
  return f.LastCol - f.FirstCol + 1;
}

int Position(Editor& e) {
  return e.column - Current(e).FirstCol + 1;
}

int TextLength(const EditField& f) {
  return static_cast<int>(f.Text.size());
}

void WriteAtCell(const std::string& text, int column, int row) {
  if (column < 1 || column > 80) {
    return;
  }
  PlaceCursor(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
  ConsoleWrite(text);
}

void WriteFieldText(const EditField& f) {
  WriteAtCell(f.Text, f.FirstCol, f.Row);
}

void WriteFillAt(const EditField& f, int column) {
  WriteAtCell(std::string(1, FillChar), column, f.Row);
}

// Text, brackets and caption in CurrentAttr; the caption ends one blank left
// of the first bracket.
void DrawField(const EditField& f) {
  WriteFieldText(f);
  const int labelLength = static_cast<int>(f.Label.size());
  if (f.LastCol - f.FirstCol + labelLength < 77 && f.Brackets.size() >= 2) {
    WriteAtCell(f.Brackets.substr(0, 1), f.FirstCol - 1, f.Row);
    WriteAtCell(f.Brackets.substr(1, 1), f.LastCol + 1, f.Row);
    WriteAtCell(f.Label, f.FirstCol - labelLength - 2, f.Row);
  }
}

void DrawAllFields(Editor& e) {
  for (int n = 1; n <= LastField(e); ++n) {
    DrawField(Field(e, n));
  }
}

// Makes field n current with the cursor at position p where the text allows.
void EnterField(Editor& e, int n, int p) {
  e.current = n;
  EditField& f = Current(e);
  CurrentAttr = static_cast<uint8_t>(f.Bg * 16 + f.Fg);
  for (int column = f.FirstCol + TextLength(f); column <= f.LastCol; ++column) {
    WriteFillAt(f, column);
  }
  const int length = TextLength(f);
  if (p < Width(f) && p <= length) {
    e.column = f.FirstCol + p - 1;
  } else if (length == 0) {
    e.column = f.FirstCol;
  } else {
    e.column = std::min(f.FirstCol + length - 1, 80);
  }
  WriteFieldText(f);
}

// Single-field mode ends at the first key that leaves the field: the whole
// form is drawn and editing starts again at field 1.
void EndSingleField(Editor& e) {
  CurrentAttr = e.callerAttr;
  e.form->StartField = 0;
  e.singleField = false;
  e.insertMode = false;
  DrawAllFields(e);
  EnterField(e, 1, 1);
}

void LeaveTo(Editor& e, int n, int p) {
  if (e.singleField) {
    EndSingleField(e);
  } else {
    EnterField(e, n, p);
  }
}

int NextOf(const Editor& e, int n) {
  return n == LastField(e) ? 1 : n + 1;
}

int PreviousOf(const Editor& e, int n) {
  return n == 1 ? LastField(e) : n - 1;
}

// Enter and Tab: the next field, or the end of the editor on the last one.
void NextFieldOrEnd(Editor& e) {
  if (e.current == LastField(e)) {
    e.done = true;
  } else {
    LeaveTo(e, e.current + 1, 1);
  }
}

void HandleBackspace(Editor& e) {
  EditField& f = Current(e);
  if (Position(e) <= 1) {
    return;
  }
  --e.column;
  const int p = Position(e);
  if (p <= TextLength(f)) {
    f.Text.erase(p - 1, 1);
  }
  WriteFillAt(f, f.FirstCol + TextLength(f));
  WriteFieldText(f);
}

void HandleDelete(Editor& e) {
  EditField& f = Current(e);
  const int p = Position(e);
  if (p > TextLength(f)) {
    return;
  }
  f.Text.erase(p - 1, 1);
  WriteFillAt(f, f.FirstCol + TextLength(f));
  WriteFieldText(f);
}

void HandleLeft(Editor& e) {
  if (Position(e) > 1) {
    --e.column;
  } else if (e.current != 1) {
    LeaveTo(e, e.current - 1, 1);
  }
}

void HandleRight(Editor& e) {
  EditField& f = Current(e);
  const int end = f.FirstCol + TextLength(f);
  if (Position(e) <= TextLength(f) && e.column < end && e.column < f.LastCol) {
    ++e.column;
  } else if (e.singleField && e.current == LastField(e)) {
    e.column = f.FirstCol;
  } else {
    LeaveTo(e, NextOf(e, e.current), 1);
  }
}

void HandleCtrlRight(Editor& e) {
  EditField& f = Current(e);
  e.column = TextLength(f) >= Width(f) ? f.LastCol : f.FirstCol + TextLength(f);
}

void HandleCtrlEnd(Editor& e) {
  Current(e).Text.clear();
  EnterField(e, e.current, 1);
}

void ToggleInsert(Editor& e) {
  e.insertMode = !e.insertMode;
  if (e.insertMode) {
    SaveBlock(*e.indicatorCells, 75, 1, 6, 1);
    WriteAtCell("Insert", 75, 1);
    SetCursorInsert();
  } else {
    RestoreBlock(*e.indicatorCells, 75, 1, 6, 1);
    SetCursorNormal();
  }
}

void RefuseCharacter() {
  const std::string message = "Invalid Character For This Field";
  ErrorBeep();
  ShowTimedMessage(message, kRefusedFg, kRefusedBg, kRefusedDelayMs);
}

// A character typed into the last cell lands there and moves on as Enter.
void EnterCharacter(Editor& e, char c) {
  EditField& f = Current(e);
  if (!f.Allowed[static_cast<uint8_t>(c)]) {
    RefuseCharacter();
    return;
  }
  const int p = Position(e);
  const int length = TextLength(f);
  if (p <= length) {
    if (p == Width(f) || !e.insertMode) {
      f.Text[p - 1] = c;
    } else if (length < Width(f) && length < kMaxFieldText) {
      f.Text.insert(f.Text.begin() + (p - 1), c);
    } else {
      return;
    }
  } else if (length < kMaxFieldText) {
    f.Text.push_back(c);
  }
  WriteFieldText(f);
  if (p == Width(f)) {
    NextFieldOrEnd(e);
  } else {
    ++e.column;
  }
}

// PgDn, Ctrl-PgUp, Ctrl-PgDn, and every code from Alt-Q to F10, from Shift-F1 to Alt-F10 and
// from Alt-1 to Alt-minus.
bool EndsEditor(uint8_t code) {
  return code == scan::PgDn || code == scan::CtrlPgUp || code == scan::CtrlPgDn ||
         (code >= scan::AltQ && code <= scan::F10) ||
         (code >= scan::ShiftF1 && code <= scan::AltF1 + 9) ||
         (code >= scan::Alt1 && code <= scan::AltMinus);
}

void HandleExtendedKey(Editor& e, uint8_t code) {
  switch (code) {
    case scan::Up:
      LeaveTo(e, PreviousOf(e, e.current), Position(e));
      return;
    case scan::Down:
      LeaveTo(e, NextOf(e, e.current), Position(e));
      return;
    case scan::Home:
      LeaveTo(e, 1, Position(e));
      return;
    case scan::End:
      LeaveTo(e, LastField(e), Position(e));
      return;
    case scan::Left:
      HandleLeft(e);
      return;
    case scan::Right:
      HandleRight(e);
      return;
    case scan::CtrlLeft:
      e.column = Current(e).FirstCol;
      return;
    case scan::CtrlRight:
      HandleCtrlRight(e);
      return;
    case scan::CtrlEnd:
      HandleCtrlEnd(e);
      return;
    case scan::Ins:
      ToggleInsert(e);
      return;
    case scan::Del:
      HandleDelete(e);
      return;
    case scan::PgUp:
      e.end = FieldsEnd::PgUp;
      e.done = true;
      return;
    case scan::AltEquals:
      MonitorDialog(*e.monitorCells);
      return;
    default:
      if (EndsEditor(code)) {
        e.end = FieldsEnd::CommandKey;
        e.done = true;
      }
  }
}

void HandleKey(Editor& e, uint8_t key) {
  if (key == kEnter || key == kTab) {
    NextFieldOrEnd(e);
  } else if (key == kEscape && e.escapeEnds) {
    e.done = true;
    e.end = FieldsEnd::Escape;
  } else if (key == kBackspace) {
    HandleBackspace(e);
  } else if (key == 0) {
    HandleExtendedKey(e, static_cast<uint8_t>(ReadConsoleKey()));
  } else if (key >= 32 && key <= 254) {
    EnterCharacter(e, static_cast<char>(key));
  }
}

// A click on a field's cells moves the editor there, its cursor to the cell clicked where the
// text allows; other mouse events are ignored.
void TakeMouseEvent(Editor& e) {
  MouseEvent event = MouseReadEvent();
  if (event.action != MouseAction::LeftPress) {
    return;
  }
  for (int n = 1; n <= LastField(e); ++n) {
    const EditField& f = Field(e, n);
    if (event.row == f.Row && event.column >= f.FirstCol && event.column <= f.LastCol) {
      LeaveTo(e, n, event.column - f.FirstCol + 1);
      return;
    }
  }
}

void PrepareFields(Editor& e) {
  for (int n = 1; n <= LastField(e); ++n) {
    EditField& f = Field(e, n);
    if (f.Allowed.none()) {
      f.Allowed = DefaultAllowed();
    }
    if (f.Fg == 0 && f.Bg == 0) {
      f.Fg = kDefaultFg;
      f.Bg = kDefaultBg;
    }
  }
  e.singleField = e.form->StartField != 0;
  if (e.singleField) {
    DrawField(Field(e, e.form->StartField));
    e.current = e.form->StartField;
  } else {
    DrawAllFields(e);
    e.current = 1;
  }
}

}  // namespace

CharSet DefaultAllowed() {
  CharSet set;
  for (int c = 32; c <= 255; ++c) {
    set.set(c);
  }
  set.reset('@');
  return set;
}

CharSet CharSetOf(const std::string& chars) {
  CharSet set;
  for (char c : chars) {
    set.set(static_cast<uint8_t>(c));
  }
  return set;
}

FieldsEnd EditFields(FieldForm*& form, bool escapeEnds) {
  Editor e;
  e.form = form;
  e.escapeEnds = escapeEnds;
  e.callerAttr = CurrentAttr;
  e.indicatorCells = NewBlockBuffer();
  e.monitorCells = NewBlockBuffer();
  SetCursorNormal();
  PrepareFields(e);
  EnterField(e, e.current, 1);
  MouseReset();
  while (!e.done) {
    PlaceCursor(static_cast<uint8_t>(e.column), Current(e).Row);
    if (WaitForKeyOrMouse()) {
      TakeMouseEvent(e);
    } else {
      HandleKey(e, static_cast<uint8_t>(ReadConsoleKey()));
    }
  }
  CurrentAttr = e.callerAttr;
  form->StartField = 0;
  return e.end;
}
