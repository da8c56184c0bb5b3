// The field editor driven by scripted keys: editing keys as a table, insert
// mode and its indicator, moving between fields with the position kept,
// the refusal box on the virtual clock, the ending keys, single-field mode
// and the monitor dialog.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/memory.h"
#include "support/session.h"
#include "tui/field_editor.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"
#include "tui/timed_message.h"

namespace {

// The attribute in force before the editor starts; tests check that captions use it and that it is
// back afterwards.
constexpr uint8_t kCallerAttr = 0x07;

// The form points into the fields array of the same object. A copy would still point at the
// original's fields, so the tests keep it on the heap and pass it by reference.
struct TestForm {
  FieldForm form;
  EditField fields[kMaxFields];
};

// Field n (1-based) on row 4 + n, from column 20, with caption "Fn".
std::unique_ptr<TestForm> MakeForm(const std::vector<std::pair<std::string, int>>& textsAndWidths) {
  // At most kMaxFields entries may be given, as nothing here checks the count.
  auto t = std::make_unique<TestForm>();
  int n = 0;
  for (const auto& [text, width] : textsAndWidths) {
    EditField& f = t->fields[n];
    f.Label = 'F' + std::to_string(n + 1);
    f.Brackets = "[]";
    f.FirstCol = 20;
    // LastCol is inclusive: width 10 gives columns 20 to 29.
    f.LastCol = static_cast<uint8_t>(20 + width - 1);
    f.Row = static_cast<uint8_t>(5 + n);
    f.Text = text;
    t->form.Fields[n] = &f;
    ++n;
  }
  t->form.FieldCount = static_cast<uint8_t>(n);
  return t;
}

// An extended key has character 0 and is told apart by its scan code.
PcKey Ext(uint8_t code) {
  return {0, code};
}

std::vector<PcKey> Typed(const std::string& text) {
  std::vector<PcKey> keys;
  for (char c : text) {
    // The cast keeps characters from 0x80 up as 128 to 255 where char is signed.
    keys.push_back({static_cast<uint8_t>(c), 0});
  }
  return keys;
}

std::vector<PcKey> operator+(std::vector<PcKey> a, const std::vector<PcKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Edits the form with the keys; end is how the editor ended, when it did.
SessionEnd EditAnd(TestForm& t, const std::vector<PcKey>& keys, FieldsEnd& end) {
  // The screen is set up before the attribute is chosen, so the editor starts with kCallerAttr in
  // force. If the script runs out, the exception leaves EditFields before the assignment and end
  // keeps its old value.
  StartSession(keys);
  InitScreen();
  CurrentAttr = kCallerAttr;
  FieldForm* form = &t.form;
  return RunSession([&] { end = EditFields(form); });
}

// For tests that look at the fields or the screen and not at the editor's own result, which is
// dropped here.
SessionEnd Edit(TestForm& t, const std::vector<PcKey>& keys) {
  FieldsEnd end;
  return EditAnd(t, keys, end);
}

// Column x is 1-based, so the substring starts at x - 1.
std::string Cells(int x, int y, int count) {
  return ScreenRow(y).substr(x - 1, count);
}

const std::string kFill(1, FillChar);

TEST(FieldEditorTest, EditingKeys) {
  const PcKey ctrlLeft = Ext(115), ctrlRight = Ext(116), ctrlEnd = Ext(117);
  // Editing starts on the first cell and overwrites: "XY" on "abc" gives "XYc". Ctrl-Right goes to
  // the cell after the text, or to the last cell when the field is full, which is why 'z' then
  // replaces the 'e' of "abcde". In "right past text wraps" the third Right returns to the first
  // cell, giving "zb". Insert into a full field drops the key, so no character is pushed out.
  const struct {
    const char* name;
    std::string text;
    int width;
    std::vector<PcKey> keys;
    std::string expected;
  } cases[] = {
      {"overwrite", "abc", 10, Typed("XY"), "XYc"},
      {"append after text", "abc", 10, {ctrlRight, {'d', 0}}, "abcd"},
      {"backspace", "abcdef", 10, {kRightKey, kRightKey, kBackspaceKey}, "acdef"},
      {"backspace at first cell", "abc", 10, {kBackspaceKey}, "abc"},
      {"backspace after text", "abc", 10, {ctrlRight, kBackspaceKey}, "ab"},
      {"del", "abc", 10, {kRightKey, kDelKey}, "ac"},
      {"del past text", "abc", 10, {ctrlRight, kDelKey}, "abc"},
      {"ctrl-left", "abc", 10, {ctrlRight, ctrlLeft, {'z', 0}}, "zbc"},
      {"ctrl-end", "abc", 10, {ctrlEnd, {'q', 0}}, "q"},
      {"left onto one character", "a", 10, {ctrlRight, kLeftKey, {'b', 0}}, "b"},
      {"left at first cell", "abc", 10, {kLeftKey, {'z', 0}}, "zbc"},
      {"right stops after text", "ab", 10, {kRightKey, kRightKey, {'c', 0}}, "abc"},
      {"right past text wraps", "ab", 10, {kRightKey, kRightKey, kRightKey, {'z', 0}}, "zb"},
      {"insert", "abc", 10, {kRightKey, kInsKey, {'X', 0}}, "aXbc"},
      {"insert after text appends", "abc", 10, {kInsKey, ctrlRight, {'d', 0}}, "abcd"},
      {"insert into full field ignored", "abcde", 5, {kInsKey, kRightKey, {'z', 0}}, "abcde"},
      {"last cell replaces", "abcde", 5, {kInsKey, ctrlRight, {'z', 0}}, "abcdz"},
      {"escape does nothing", "abc", 10, {kEscKey, {'z', 0}}, "zbc"},
      {"control codes ignored", "abc", 10, {{1, 0}, {31, 0}, {255, 0}}, "abc"},
      {"default set accepts", "", 10, Typed("a5#~\x80 "), "a5#~\x80 "},
  };
  for (const auto& c : cases) {
    auto t = MakeForm({{c.text, c.width}});
    // Enter ends the one-field form. Where a case has already ended it by filling the last cell,
    // the Enter stays unread.
    Edit(*t, c.keys + std::vector<PcKey>{kEnterKey});
    EXPECT_EQ(t->fields[0].Text, c.expected) << c.name;
    EXPECT_EQ(t->form.StartField, 0) << c.name;
    EXPECT_EQ(CurrentAttr, kCallerAttr) << c.name;
  }
}

TEST(FieldEditorTest, DrawsCaptionBracketsAndFillInTheirColours) {
  auto t = MakeForm({{"abcdef", 10}, {"xy", 4}});
  // Editing stops in field 1 when the script runs out.
  Edit(*t, {kRightKey, kRightKey, kBackspaceKey});
  EXPECT_EQ(Cells(16, 5, 15), "F1 [acdef" + kFill + kFill + kFill + kFill + kFill + "]");
  // A field not yet entered is padded with blanks; fill characters appear in the field being
  // edited.
  EXPECT_EQ(Cells(16, 6, 9), "F2 [xy  ]");
  EXPECT_EQ(ScreenAttr(16, 5), kCallerAttr);
  EXPECT_EQ(ScreenAttr(20, 5), 0x1B);  // light cyan on blue by default
  EXPECT_EQ(ScreenAttr(29, 5), 0x1B);
  EXPECT_EQ(ScreenAttr(20, 6), kCallerAttr);  // never entered
  EXPECT_EQ(ShownCursor().x, 21);
  EXPECT_EQ(ShownCursor().y, 5);
}

TEST(FieldEditorTest, InsertIndicatorComesAndGoes) {
  auto t = MakeForm({{"abc", 10}});
  StartSession({kInsKey});
  InitScreen();
  // Known text under the indicator shows whether those six cells are put back when insert is
  // switched off.
  WriteAt("123456", 75, 1, 0x07);
  FieldForm* form = &t->form;
  RunSession([&] { EditFields(form); });
  EXPECT_EQ(Cells(75, 1, 6), "Insert");
  EXPECT_EQ(ScreenAttr(75, 1), 0x1B);

  // The form can be used again because no session here types a character into it.
  StartSession({kInsKey, kInsKey, kEnterKey});
  InitScreen();
  WriteAt("123456", 75, 1, 0x07);
  RunSession([&] { EditFields(form); });
  EXPECT_EQ(Cells(75, 1, 6), "123456");

  // Ending with insert on leaves the indicator.
  StartSession({kInsKey, kEnterKey});
  InitScreen();
  RunSession([&] { EditFields(form); });
  EXPECT_EQ(Cells(75, 1, 6), "Insert");
}

TEST(FieldEditorTest, UpAndDownKeepThePosition) {
  auto t = MakeForm({{"abcdefgh", 10}, {"abcdefgh", 10}, {"ab", 10}, {"", 10}});
  // Four Rights lead to position 5, where 'X' replaces the 'e'. The cursor is then at 6, but "ab"
  // is shorter, so it is pulled back to the last character and 'Y' replaces the 'b'. In the empty
  // field it falls back to position 1.
  Edit(*t, std::vector<PcKey>(4, kRightKey) +
               std::vector<PcKey>{
                   kDownKey, {'X', 0}, kDownKey, {'Y', 0}, kDownKey, {'Z', 0}, kEnterKey});
  EXPECT_EQ(t->fields[1].Text, "abcdXfgh");
  EXPECT_EQ(t->fields[2].Text, "aY");
  EXPECT_EQ(t->fields[3].Text, "Z");

  // Up from field 1 goes to the last, Home to field 1, End to the last.
  t = MakeForm({{"one", 10}, {"two", 10}, {"six", 10}});
  // Up wraps to "six", where 'A' makes "Aix" and moves to position 2. Home keeps that position, so
  // "one" becomes "oBe"; End at position 3 gives "AiC". Down from the last field wraps to field 1,
  // where position 4 is pulled back to 3 and 'D' gives "oBD".
  Edit(*t, {kUpKey, {'A', 0}, kHomeKey, {'B', 0}, kEndKey, {'C', 0}, kDownKey, {'D', 0}});
  EXPECT_EQ(t->fields[2].Text, "AiC");
  EXPECT_EQ(t->fields[0].Text, "oBD");
}

TEST(FieldEditorTest, TypingIntoTheLastCellMovesOn) {
  auto t = MakeForm({{"ab", 3}, {"", 3}});
  // 'c' fills the last cell of field 1 and editing goes on at the first cell of field 2. 'f' fills
  // the last cell of the last field and ends the editor, so 'g' is left in the queue.
  const SessionEnd end = Edit(*t, Typed("abcdefg"));
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_EQ(t->fields[0].Text, "abc");
  EXPECT_EQ(t->fields[1].Text, "def");
  EXPECT_EQ(ScriptKeysLeft(), 1);  // the last field's last cell ended the editor
}

TEST(FieldEditorTest, RefusedCharacterBeepsAndShowsTheTimedBox) {
  auto t = MakeForm({{"abc", 10}});
  StartSession({{'@', 0}});
  InitScreen();
  FieldForm* form = &t->form;
  RunSession([&] { EditFields(form); });
  EXPECT_EQ(ScriptToneCount(), 1);
  EXPECT_EQ(ScriptLastToneHz(), 2000u);
  // The virtual clock is compared exactly, so any added or dropped delay shows.
  EXPECT_EQ(ScriptClockMs(), 160u + 1200u);
  EXPECT_EQ(t->fields[0].Text, "abc");
  // The box went and left the screen blanked by the mode set.
  EXPECT_EQ(Trimmed(ScreenRow(5)), "");
  EXPECT_EQ(Trimmed(ScreenRow(24)), "");
}

TEST(FieldEditorTest, TimedBoxStandsForItsDelay) {
  StartSession({});
  InitScreen();
  const std::string message = "Invalid Character For This Field";  // 32 characters
  // A delay of 0 leaves the box standing without moving the clock, so its cells can be read after
  // the session.
  RunSession([&] { ShowTimedMessage(message, 15, 1, 0); });
  // X = 24: the frame from column 21, the text from 24, white on blue.
  EXPECT_EQ(Cells(24, 24, 32), message);
  // Foreground 15 on background 1 makes attribute 0x1F.
  EXPECT_EQ(ScreenAttr(24, 24), 0x1F);
  EXPECT_EQ(ScreenChar(21, 23), 0xC9);
  EXPECT_EQ(ScreenChar(57, 25), 0xBC);
  EXPECT_EQ(ScriptClockMs(), 0u);

  StartSession({});
  InitScreen();
  // With a delay the box removes itself and the clock moves by just that amount, with no key
  // needed.
  RunSession([&] { ShowTimedMessage(message, 15, 1, 1111); });
  EXPECT_EQ(ScriptClockMs(), 1111u);
  EXPECT_EQ(Trimmed(ScreenRow(24)), "");
}

TEST(FieldEditorTest, EndingKeys) {
  constexpr FieldsEnd kCommand = FieldsEnd::CommandKey;
  // PgUp has a result of its own, while the other command keys share one. The form has a single
  // field, so Tab finds no next field and ends with LastField.
  const struct {
    PcKey key;
    FieldsEnd end;
  } cases[] = {
      {kPgUpKey, FieldsEnd::PgUp}, {kPgDnKey, kCommand},  {Ext(132), kCommand},
      {Ext(118), kCommand},        {Ext(0x1E), kCommand}, {Ext(59), kCommand},
      {Ext(68), kCommand},         {Ext(84), kCommand},   {Ext(113), kCommand},
      {Ext(120), kCommand},        {Ext(130), kCommand},  {kTabKey, FieldsEnd::LastField},
  };
  for (const auto& c : cases) {
    auto t = MakeForm({{"abc", 10}});
    FieldsEnd end = FieldsEnd::LastField;
    EXPECT_EQ(EditAnd(*t, {c.key}, end).how, SessionEnd::How::Returned) << int(c.key.scan);
    EXPECT_EQ(end, c.end) << int(c.key.scan);
  }
  // Keys outside the ranges are ignored.
  for (uint8_t code : {69, 70, 114, 119, 133}) {
    auto t = MakeForm({{"abc", 10}});
    EXPECT_EQ(Edit(*t, {Ext(code)}).how, SessionEnd::How::ScriptEnded) << int(code);
  }
}

TEST(FieldEditorTest, SingleFieldModeDrawsTheWholeFormOnLeaving) {
  auto t = MakeForm({{"one", 10}, {"two", 10}, {"six", 10}});
  // StartField is 1-based. A non-zero value edits that field alone, and the others stay undrawn
  // until it is left, so row 5 is still empty after the first session.
  t->form.StartField = 2;
  Edit(*t, {{'T', 0}});
  EXPECT_EQ(t->fields[1].Text, "Two");
  EXPECT_EQ(Trimmed(ScreenRow(5)), "");
  EXPECT_NE(ScreenRow(6).find("F2 [Two"), std::string::npos);

  t = MakeForm({{"one", 10}, {"two", 10}, {"six", 10}});
  t->form.StartField = 2;
  // Down goes to field 1 and not to field 3, with the whole form now drawn. StartField falls back
  // to 0, which means ordinary editing.
  Edit(*t, {{'T', 0}, kDownKey, {'O', 0}});
  EXPECT_EQ(t->fields[1].Text, "Two");
  EXPECT_EQ(t->fields[0].Text, "One");  // field 1, position 1
  EXPECT_NE(ScreenRow(7).find("F3 [six"), std::string::npos);
  EXPECT_EQ(t->form.StartField, 0);
}

TEST(FieldEditorTest, SingleFieldModeEdges) {
  // Right past the text of a start field that is the last field goes back to its first cell.
  auto t = MakeForm({{"one", 10}, {"two", 10}, {"ab", 10}});
  t->form.StartField = 3;
  // Two Rights pass "ab", the third wraps to the first cell, and 'Z' replaces the 'a'.
  Edit(*t, {kRightKey, kRightKey, kRightKey, {'Z', 0}});
  EXPECT_EQ(t->fields[2].Text, "Zb");
  EXPECT_EQ(t->form.StartField, 3) << "still editing the start field alone";
  EXPECT_EQ(Trimmed(ScreenRow(5)), "");

  // Leaving switches insert mode off but leaves the indicator and the insert cursor.
  t = MakeForm({{"one", 10}, {"two", 10}, {"six", 10}});
  t->form.StartField = 2;
  Edit(*t, {kInsKey, kDownKey, {'x', 0}});
  // With insert still on, the result would have been "xone".
  EXPECT_EQ(t->fields[0].Text, "xne") << "overwrite again";
  EXPECT_EQ(Cells(75, 1, 6), "Insert");
  EXPECT_EQ(Video.cursorStart, 13);
  EXPECT_EQ(Video.cursorEnd, 10);

  // Left at the first cell of a field other than field 1 leaves too.
  t = MakeForm({{"one", 10}, {"two", 10}, {"six", 10}});
  t->form.StartField = 2;
  Edit(*t, {kLeftKey, {'x', 0}});
  EXPECT_EQ(t->fields[0].Text, "xne");
  EXPECT_EQ(t->fields[1].Text, "two");
}

TEST(FieldEditorTest, ATextLongerThanItsFieldIsShownWhole) {
  auto t = MakeForm({{"abcdefghij", 5}});
  // Ctrl-Right stops at the field's last cell, column 24, although the text runs on to column 29.
  // 'Z' replaces the 'e' there and the rest of the text is kept.
  Edit(*t, {kCtrlRightKey, {'Z', 0}});
  EXPECT_EQ(Cells(20, 5, 10), "abcdZfghij") << "the last cell takes the key, as Enter";
  EXPECT_EQ(t->fields[0].Text, "abcdZfghij");
}

TEST(FieldEditorTest, MonitorDialogAsksUntilConfirmed) {
  // Seven fields fill rows 5 to 11, so the last one lies under the dialog and shows whether the
  // covered rows return.
  auto t = MakeForm({{"abc", 10}, {"", 10}, {"", 10}, {"", 10}, {"", 10}, {"", 10}, {"", 10}});
  Edit(*t, {Ext(131)});
  EXPECT_EQ(Cells(22, 11, 31), "Monitor Currently Set For Color");
  EXPECT_EQ(Cells(27, 13, 22), "Enter C or M to change");
  EXPECT_EQ(ScreenAttr(22, 11), 0x1E);

  Edit(*t, {Ext(131), {'x', 0}, {'m', 0}});
  EXPECT_EQ(Cells(24, 14, 28), "Was rest of window restored?");
  EXPECT_NE(ScreenRow(11).find("F7 ["), std::string::npos);  // rows 11 to 14 back

  // Answering 'n' brings the first prompt back, now naming the monitor just chosen.
  Edit(*t, {Ext(131), {'m', 0}, {'n', 0}});
  EXPECT_EQ(Cells(22, 11, 36), "Monitor Currently Set For Monochrome");

  // The space at the second prompt leaves Monochrome as it is. After 'y' the editor goes on, so
  // 'Z' lands in field 1 and PgDn ends the session.
  Edit(*t, {Ext(131), {'m', 0}, {'n', 0}, {' ', 0}, {'y', 0}, {'Z', 0}, kPgDnKey});
  EXPECT_EQ(Screen.VideoBase, kMonoSegment);
  EXPECT_EQ(t->fields[0].Text, "Zbc");
  EXPECT_EQ(Trimmed(ScreenRow(14)), "");
  EXPECT_EQ(CurrentAttr, kCallerAttr);
}

}  // namespace
