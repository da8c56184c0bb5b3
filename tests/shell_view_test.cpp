// Scripted sessions of the presentation commands: the help screen, viewing
// the screen, the printer switch, the display order and clearing.
#include <gtest/gtest.h>

#include <cstring>

#include "present/display.h"
#include "shell/poly_commands.h"
#include "support/shell_session.h"

namespace {

// Each test types a script into a whole session and compares the screen cell by cell or row by
// row, sometimes with a setting in the last workspace. Most scripts press z first or midway, which
// empties the screen and puts the cursor at the top, so the expected rows can be counted from row
// 1. Scripts that end in Alt-X show the screen without the menu, and those that run out show what
// was open at the wait. Snapshot holds only byte arrays and so has no padding, which is what lets
// memcmp compare two of them; a wider member could break that.
struct Snapshot {
  uint8_t chars[25][80];
  uint8_t attrs[25][80];
  bool operator==(const Snapshot& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
};

Snapshot TakeSnapshot() {
  Snapshot shot;
  for (int y = 1; y <= 25; y++) {
    for (int x = 1; x <= 80; x++) {
      shot.chars[y - 1][x - 1] = ScreenChar(x, y);
      shot.attrs[y - 1][x - 1] = ScreenAttr(x, y);
    }
  }
  return shot;
}

// Enters x^2 - 1, lists it, flips the display order and lists it again, so the help screen has
// real output to cover and put back.
const std::string kSomeOutput = "em" + XSquaredMinusOne() + "l\r" + "g" + "l\r";

TEST(Help, ShowsItsScreenInsideAFrame) {
  Script script;
  script << AltKey('H');
  EXPECT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScreenChar(1, 1), 213);
  EXPECT_EQ(ScreenChar(80, 25), 190);
  EXPECT_EQ(ScreenAttr(1, 1), 0x1E);
  // The first character dropped is the left edge of the frame. With it, 29 blanks and the title's
  // own leading blank come before the O, which puts that letter in column 32, the cell checked
  // next.
  EXPECT_EQ(Trimmed(ScreenRow(2)).substr(1),
            std::string(29, ' ') + " Olvar Help Screen" + std::string(31, ' ') + "\xB3")
      << ScreenText();
  EXPECT_EQ(ScreenAttr(32, 2), 0x1E);
  const std::pair<int, const char*> lines[] = {
      {4, "Alt-D Delete one Stored Polynomial"},
      {9, "Alt-X Exit"},
      {10, ""},
      {11, "   F3 Delete All Stored Polynomials"},
      {16, "   F8 Read Roots from File"},
      {17, ""},
      {18, "Enter two zeros to end any polynomial entry."}};
  for (auto [row, text] : lines) {
    // Offset 3 is column 4, where the help text starts, and 76 cells reach column 79, leaving out
    // the right edge of the frame.
    EXPECT_EQ(Trimmed(ScreenRow(row).substr(3, 76)), text) << row;
  }
  EXPECT_EQ(ScreenAttr(4, 4), 0x1F);
  EXPECT_EQ(ScreenAttr(40, 20), 0x1F);
}

// Whatever key ends the help, the screen comes back exactly and no command runs.
TEST(Help, RestoresTheScreenExactly) {
  // The reference run is the same session without the help, also ended by Alt-X, so the help is
  // the only difference between the snapshots.
  Script plain;
  plain << kSomeOutput << AltKey('X');
  RunProgram(plain);
  Snapshot before = TakeSnapshot();
  // At the menu m would start Multiply and F5 would save, so a key that passed through the help
  // would be acted on before Alt-X.
  for (PcKey end : {PcKey{'m', 0}, kDownKey, FunctionKey(5), kEscKey}) {
    Script script;
    script << kSomeOutput << AltKey('H') << end << AltKey('X');
    EXPECT_EQ(RunProgram(script).how, SessionEnd::How::Returned);
    EXPECT_TRUE(TakeSnapshot() == before) << ScreenText();
  }
}

// The cursor stays below the last help line, and later output goes on from there.
TEST(Help, LaterOutputContinuesBelowTheLastHelpLine) {
  Script script;
  script << "z" << AltKey('H') << "q"
         << "g" << AltKey('X');
  RunProgram(script);
  // The last help line stood on row 18, so the message's empty line falls on row 19 and its text
  // on row 20. The help text itself must be gone from the rows above.
  std::vector<std::string> rows(19, "");
  rows.push_back("Display in Increasing Order = TRUE.");
  EXPECT_EQ(Rows(1, 20), rows) << ScreenText();
}

TEST(ViewScreen, HidesTheMenuUntilAKey) {
  Script script;
  // The screen is cleared first, so the menu is the only thing that could still show text.
  script << "z" << AltKey('V');
  EXPECT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(LastRows(0), std::vector<std::string>{}) << ScreenText();
}

// Keys typed ahead of the view are consumed with it: no Add, no save.
TEST(ViewScreen, ConsumesTypedAheadKeys) {
  Script script;
  // The view takes even the Alt-X, so the session runs out of keys at the reopened main menu. Had
  // the a got through, the source menu for Polynomial A would be open instead.
  script << "z" << AltKey('V') << "am" << FunctionKey(5) << AltKey('X');
  EXPECT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(2).find("Olvar Functions"), std::string::npos) << ScreenText();
  EXPECT_EQ(ScreenRow(2).find("Polynomial A"), std::string::npos) << ScreenText();
}

TEST(TogglePrinting, TwiceWritesOnThenOff) {
  Script script;
  script << "z" << AltKey('P') << AltKey('P') << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(Rows(1, 5), (std::vector<std::string>{"", "Printing Toggled ON.", "",
                                                  "Printing Toggled OFF.", ""}));
  EXPECT_FALSE(LastRun().PrintingOn);
}

TEST(ToggleDisplayOrder, NamesTheNewSettingAndListsLowestFirst) {
  Script script;
  // The polynomial is entered before z so that only the two messages and the listing remain. After
  // the first g the constant -1 comes before the x^2 term, and the second g restores the starting
  // order.
  script << "em" << XSquaredMinusOne() << "z"
         << "g"
         << "l\r"
         << "g" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(Rows(1, 7), (std::vector<std::string>{"", "Display in Increasing Order = TRUE.", "",
                                                  TermRow(-1, 0, 0), TermRow(1, 0, 2), "",
                                                  "Display in Increasing Order = FALSE."}))
      << ScreenText();
  EXPECT_FALSE(LastRun().IncreasingOrder);
}

TEST(ClearDisplay, LeavesABlueScreenAndWritesFromTheTop) {
  Script script;
  script << "em" << XSquaredMinusOne() << "l\r"
         << "z" << AltKey('X');
  RunProgram(script);
  for (int y = 1; y <= 25; y++) {
    for (int x = 1; x <= 80; x++) {
      ASSERT_EQ(ScreenChar(x, y), ' ') << x << "," << y;
      ASSERT_EQ(ScreenAttr(x, y), 0x1F) << x << "," << y;
    }
  }
  EXPECT_EQ(ShownCursor().x, 1);
  EXPECT_EQ(ShownCursor().y, 1);

  // Lists again after the clearing: the rows start from the top, highest order first.
  Script next;
  next << "em" << XSquaredMinusOne() << "l\r"
       << "z"
       << "l\r" << AltKey('X');
  RunProgram(next);
  EXPECT_EQ(Rows(1, 3), (std::vector<std::string>{"", TermRow(1, 0, 2), TermRow(-1, 0, 0)}));
  EXPECT_EQ(ScreenAttr(10, 2), 0x5F);
  // Writing colours just the cells it fills, so the rest of the row keeps the attribute from the
  // clearing.
  EXPECT_EQ(ScreenAttr(60, 2), 0x1F);
}

}  // namespace
