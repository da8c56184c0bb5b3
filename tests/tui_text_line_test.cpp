// The text line: editing keys, scrolling past the screen's width, the mouse,
// and pastes: taken as typed there, refused with the bell by a number field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "support/session.h"
#include "tui/fields.h"
#include "tui/screen.h"
#include "tui/text_line.h"

namespace {

// Plays typed keys, clicks and pastes into a one-line editor and checks the resulting text, the
// scrolling and the bell. Key scripts are built by turning strings into keys and joining them with
// special keys, then handed to a session before the editor runs. A script without Enter or Esc
// leaves the editor waiting, which lets the screen be examined in mid-edit.
std::vector<PcKey> Typed(const std::string& text) {
  std::vector<PcKey> keys;
  for (char c : text) {
    keys.push_back(CharKey(static_cast<uint8_t>(c)));
  }
  return keys;
}

// The left list is taken by value, so appending to it leaves the caller's list alone and calls can
// be chained.
std::vector<PcKey> operator+(std::vector<PcKey> a, const std::vector<PcKey>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const PcKey kHome = ExtendedKey(scan::Home);
const PcKey kEnd = ExtendedKey(scan::End);
const PcKey kLeft = ExtendedKey(scan::Left);
const PcKey kRight = ExtendedKey(scan::Right);
const PcKey kDel = ExtendedKey(scan::Del);
const PcKey kPaste = ExtendedKey(scan::Paste);

// The keys must end in Enter or Esc, or the session would not end as Returned. The flag entered
// tells the two apart.
std::string Edited(const std::vector<PcKey>& keys, bool& entered) {
  StartSession(keys);
  InitScreen();
  TextLine line;
  EXPECT_EQ(RunSession([&] { entered = EditTextLine(line, 4, 0x5F); }).how,
            SessionEnd::How::Returned);
  return line.text;
}

TEST(TextLine, EditingKeys) {
  bool entered = false;
  // Letters are inserted, not typed over: b goes between a and c. In the second case Del removes
  // the x, backspace (8) the 1, and 3 is added. On an empty line the editing keys do nothing.
  struct Case {
    std::vector<PcKey> keys;
    std::string text;
  } cases[] = {
      {Typed("x^2+1\r"), "x^2+1"},
      {Typed("x^2+1") + std::vector{kHome, kDel, kEnd, CharKey(8)} + Typed("3\r"), "^2+3"},
      {Typed("ac") + std::vector{kLeft} + Typed("b") + std::vector{kRight} + Typed("d\r"), "abcd"},
      {std::vector{kLeft, kDel, CharKey(8), kRight} + Typed("\r"), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Edited(c.keys, entered), c.text);
    EXPECT_TRUE(entered);
  }
  Edited(Typed("abc\x1b"), entered);
  EXPECT_FALSE(entered);
}

TEST(TextLine, ScrollsPastTheWidthAndTakesClicks) {
  std::string text;
  for (int i = 0; i < 100; ++i) {
    text += static_cast<char>('a' + i % 26);
  }
  StartSession(Typed(text));
  InitScreen();
  TextLine line;
  RunSession([&] { EditTextLine(line, 4, 0x5F); });
  // The cursor needs a cell after the last letter, so 79 of the 100 letters fit, and the first 21
  // have scrolled off.
  EXPECT_EQ(Trimmed(ScreenRow(4)), text.substr(21));
  EXPECT_EQ(ShownCursor().x, 80);

  StartSession(Typed("abcdef"));
  // Column 3 is the third letter, so X lands in front of c.
  ScriptPushMouse({MouseAction::LeftPress, 3, 4});
  ScriptPushMouse({MouseAction::LeftPress, 3, 5});  // not the line's row
  ScriptPushKeys(Typed("X\r"));
  InitScreen();
  TextLine clicked;
  RunSession([&] { EditTextLine(clicked, 4, 0x5F); });
  EXPECT_EQ(clicked.text, "abXcdef");
}

TEST(TextLine, APasteIsTypedThereAndRefusedByANumberField) {
  StartSession(Typed("1") + std::vector{kPaste} + Typed("\r"));
  // The text waits until the paste key is read. Its tab arrives as a blank, and it goes in after
  // the 1 already typed.
  KeyboardAddPasteText("+ x^2\t- 3x");
  InitScreen();
  TextLine line;
  RunSession([&] { EditTextLine(line, 4, 0x5F); });
  EXPECT_EQ(line.text, "1+ x^2 - 3x");
  EXPECT_EQ(ScriptBellCount(), 0);

  OutputSettings output;
  StartSession(std::vector{kPaste} + Typed("5\r"));
  KeyboardAddPasteText("123");
  std::string field;
  RunSession([&] { IntegerField(output, field, 40, 10, 0x5F, 4, FieldRules::Extended); });
  EXPECT_EQ(field, "5");
  // The three pasted digits are refused together, with one bell, and the 5 typed afterwards is
  // still accepted.
  EXPECT_EQ(ScriptBellCount(), 1);
}

}  // namespace
