// The program from start-up to Exit on the scripted host: the start-up screen, the main menu
// over it, keys that bring the menu back, and both ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "pc/bios_video.h"
#include "pc/memory.h"
#include "present/display.h"
#include "shell/command_loop.h"
#include "shell/poly_commands.h"
#include "shell/startup.h"
#include "support/last_run.h"
#include "support/session.h"

namespace {

// Each test plays scripted keys through one whole program run, then reads the screen and the run's
// workspace. SessionEnd tells the two endings apart: Returned means the program came back with a
// code, ScriptEnded means the keys ran out while it still waited for one, so an open menu stays on
// the screen to be checked. Screen and workspace are shared and the next run replaces them, so a
// test with two runs checks the first before starting the second. Screen helpers count columns and
// rows from 1, while substr on a row counts from 0.
const char* const kKeyList[] = {
    "Alt-D Delete one Stored Polynomial",
    "Alt-G Graph Complex Polynomial to Screen",
    "Alt-H Display Help Screen",
    "Alt-P Toggle Print Output",
    "Alt-V View Screen",
    "Alt-X Exit",
    "",
    "   F3 Delete All Stored Polynomials",
    "   F4 Delete All Stored Roots",
    "   F5 Save Polynomial to File",
    "   F6 Save Roots to File",
    "   F7 Read Polynomial from File",
    "   F8 Read Roots from File",
    "",
    "Mouse support almost working!  Look for it in later versions!",
};

struct ProgramRun {
  SessionEnd end;
  // Stays -1 when the script runs out before RunOlvarAfresh returns, so an unfinished run cannot
  // pass for exit code 0.
  int code = -1;
};

ProgramRun RunProgram(const std::vector<PcKey>& keys) {
  StartSession(keys);
  ProgramRun run;
  run.end = RunSession([&] { run.code = RunOlvarAfresh(); });
  return run;
}

// The start-up screen outside the menu's box (columns 49 to 80 of rows 1 to 23).
void ExpectStartScreenLeftOfTheMenu() {
  std::string banner = "Olvar Application Program Version 1.1";
  // The banner has 37 characters, so centring leaves (80 - 37) / 2 = 21 blanks before it. With the
  // menu open only 48 columns show, which is 21 blanks and the first 27 letters.
  EXPECT_EQ(ScreenRow(1).substr(0, 48), std::string(21, ' ') + banner.substr(0, 27));
  EXPECT_EQ(ScreenAttr(1, 1), 0x1F);
  EXPECT_EQ(ScreenAttr(22, 1), 0x1F);
  EXPECT_NE(Trimmed(ScreenRow(2)), "");
  EXPECT_EQ(ScreenAttr(1, 2), 0x1F);
  EXPECT_EQ(Trimmed(ScreenRow(3).substr(0, 48)), "");
  for (int line = 0; line < 15; ++line) {
    // The 80 blanks make every expected line long enough to cut at 48, so the cells after a short
    // text must be blank too. The last line is longer than 48 and is compared only up to the
    // menu's edge.
    std::string expected = std::string(kKeyList[line]) + std::string(80, ' ');
    EXPECT_EQ(ScreenRow(4 + line).substr(0, 48), expected.substr(0, 48)) << "line " << line + 1;
  }
  EXPECT_EQ(ScreenAttr(1, 4), 0x5F);
  EXPECT_EQ(ScreenAttr(1, 25), 0x5F);
}

TEST(Startup, ShowsTheStartScreenUnderTheMainMenu) {
  ProgramRun run = RunProgram({});
  ASSERT_EQ(run.end.how, SessionEnd::How::ScriptEnded) << ScreenText();
  EXPECT_EQ(Video.activePage, 0);
  ExpectStartScreenLeftOfTheMenu();
  EXPECT_EQ(ScreenRow(2).substr(48), "\xB3       Olvar Functions        \xB3");
  EXPECT_EQ(ScreenRow(4).substr(48, 14), "\xB3 Add [A + B] ");
  // The bar on the first item; the marked S and minus of Subtract.
  const std::vector<std::pair<uint8_t, char>> legend = {
      {0x5F, 'w'}, {0x1C, 'b'}, {0x1E, 't'}, {0x1F, 'm'}};
  // The letters stand for the attributes in the legend. The 32 cells are 2 of box, 28 of bar and 2
  // of box, so the bar stops short of the frame on both sides.
  EXPECT_EQ(AttrRow(4, 49, 80, legend), "ww" + std::string(28, 'b') + "ww");
  EXPECT_EQ(AttrRow(5, 49, 80, legend), "wwmtttttttttttmttt" + std::string(14, 'w'));
  EXPECT_TRUE(ShownCursor().hidden) << "the cursor is hidden while the menu is open";
  EXPECT_EQ(Trimmed(ScreenRow(24)), "");
  // Page 1 was cleared in the item colour before the first pass.
  const uint8_t* page1 = VideoPointer(kColourSegment, kPageBytes);
  EXPECT_EQ(page1[0], ' ');
  EXPECT_EQ(page1[1], 0x1E);
  EXPECT_EQ(page1[3999], 0x1E);
}

TEST(Startup, TheBannerIsCentredInTheKeyColour) {
  // Alt-X closes the menu before the run returns, which uncovers the right part of rows 1 and 2.
  ProgramRun run = RunProgram({AltKey('X')});
  ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
  std::string banner = "Olvar Application Program Version 1.1";
  EXPECT_EQ(ScreenRow(1), std::string(21, ' ') + banner + std::string(22, ' '));
  for (int x = 1; x <= 80; ++x) {
    ASSERT_EQ(ScreenAttr(x, 1), 0x1F) << x;
    ASSERT_EQ(ScreenAttr(x, 2), 0x1F) << x;
  }
  std::string credit = Trimmed(ScreenRow(2));
  // Trimmed leaves the leading blanks in place, so their number is the column offset of the text.
  // An odd blank left over goes to the right, as in the integer division below.
  size_t left = credit.find_first_not_of(' ');
  size_t length = credit.size() - left;
  EXPECT_EQ(left, (80 - length) / 2) << "centred";
}

TEST(Startup, AltXEndsWithCodeZeroAndTheMenuGone) {
  ProgramRun run = RunProgram({AltKey('X')});
  ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(run.code, 0);
  ExpectStartScreenLeftOfTheMenu();
  // The whole row is compared here, so a remnant of the box in columns 49 to 80 would show up as
  // extra text.
  EXPECT_EQ(Trimmed(ScreenRow(4)), kKeyList[0]) << "the box is gone";
  EXPECT_EQ(Trimmed(ScreenRow(18)), kKeyList[14]);
  EXPECT_EQ(ScreenAttr(60, 10), 0x5F);
  CursorPlace cursor = ShownCursor();
  EXPECT_FALSE(cursor.hidden);
  EXPECT_EQ(Video.cursorStart, 13) << "the normal cursor";
  EXPECT_EQ(Video.cursorEnd, 0);
  EXPECT_EQ(cursor.x, 1);
  // The 15 lines of the key list fill rows 4 to 18, which makes 19 the next free row.
  EXPECT_EQ(cursor.y, 19) << "output continues below the key list";
}

TEST(Startup, ExitItemEndsTheProgram) {
  // Three ways to the last item: its letter, End, and Up, which wraps round from the first item to
  // the last.
  for (const std::vector<PcKey>& keys :
       {std::vector<PcKey>{PcKey{'x', 0x2D}}, {kEndKey, kEnterKey}, {kUpKey, kEnterKey}}) {
    ProgramRun run = RunProgram(keys);
    ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(ScriptKeysLeft(), 0);
  }
}

TEST(Startup, EscAndUnusedExtendedKeysBringTheMenuBack) {
  std::vector<PcKey> keys = {kEscKey, FunctionKey(1), FunctionKey(9), kPgUpKey, AltKey('A')};
  // The first run stops with the menu open again after the last of these keys. If one of them had
  // ended the program, the run would be Returned instead.
  ProgramRun open = RunProgram(keys);
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScreenAttr(51, 4), 0x1C) << "open again with the bar on the first item";
  ExpectStartScreenLeftOfTheMenu();

  keys.push_back(AltKey('X'));
  ProgramRun run = RunProgram(keys);
  ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Trimmed(ScreenRow(4)), kKeyList[0]);
}

TEST(Startup, TheMenuAlwaysOpensOnTheFirstItem) {
  // The two Downs take the bar from row 4 to row 6 before Esc closes the menu. Column 51 holds an
  // item's first letter, so its attribute tells whether the bar is on that row.
  ProgramRun run = RunProgram({kDownKey, kDownKey, kEscKey});
  ASSERT_EQ(run.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScreenAttr(51, 4), 0x1C);
  EXPECT_EQ(ScreenAttr(51, 6), 0x1F) << "the M of Multiply in its mark colour";
}

TEST(Startup, CommandsSeeCInTheLetterGamma) {
  ProgramRun run = RunProgram({kEscKey, AltKey('X')});
  ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(LastRun().C.letter, 226);
  EXPECT_TRUE(LastRun().ExitRequested);
}

TEST(Startup, TheMainMenuHoldsTheNineteenItems) {
  // The box at columns 49..80: its title on row 2, the items on rows 4..22
  // with Exit last, and its bottom edge right below.
  ProgramRun run = RunProgram({});
  ASSERT_EQ(run.end.how, SessionEnd::How::ScriptEnded);
  auto item = [](int y) {
    std::string text = Trimmed(ScreenRow(y).substr(49, 30));
    // For a blank row find_first_not_of gives npos, and substr would throw on that. The minimum
    // turns it into the text's size, which yields an empty string and lets the expectation fail
    // with the screen printed.
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
  };
  EXPECT_EQ(item(2), "Olvar Functions") << ScreenText();
  for (int y = 4; y <= 22; ++y) {
    EXPECT_NE(item(y), "") << "row " << y << "\n" << ScreenText();
  }
  EXPECT_EQ(item(22), "Exit") << ScreenText();
  EXPECT_EQ(ScreenChar(49, 23), 0xD4) << "the bottom-left corner ends the box";
}

TEST(Startup, ItemsAndHotKeysReachTheirCommands) {
  // Output goes on from row 19, and each message is an empty line followed by its text. The three
  // messages therefore land on rows 20, 22 and 24.
  ProgramRun run = RunProgram({PcKey{'g', 0x22}, AltKey('P'), AltKey('P'), AltKey('X')});
  ASSERT_EQ(run.end.how, SessionEnd::How::Returned);
  EXPECT_TRUE(LastRun().IncreasingOrder) << "item 15 flipped the display order";
  EXPECT_FALSE(LastRun().PrintingOn) << "Alt-P twice";
  EXPECT_EQ(Trimmed(ScreenRow(20)), "Display in Increasing Order = TRUE.");
  EXPECT_EQ(Trimmed(ScreenRow(22)), "Printing Toggled ON.");
  EXPECT_EQ(Trimmed(ScreenRow(24)), "Printing Toggled OFF.");

  // RunOlvarAfresh builds a new workspace, so the order flipped in the first run must not carry
  // over.
  ProgramRun cleared = RunProgram({PcKey{'z', 0x2C}, AltKey('X')});
  ASSERT_EQ(cleared.end.how, SessionEnd::How::Returned);
  EXPECT_FALSE(LastRun().IncreasingOrder) << "every start begins in decreasing order";
  EXPECT_EQ(Trimmed(ScreenRow(1)), "") << "item 18 cleared the screen";
  EXPECT_EQ(ScreenAttr(40, 12), 0x1F);
}

}  // namespace
