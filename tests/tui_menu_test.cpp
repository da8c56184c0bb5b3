// Pop-up menus: box geometry, the bar, hot letters, the ways out and the screen under the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/console.h"
#include "shell/colours.h"
#include "shell/command_loop.h"
#include "support/session.h"
#include "tui/menu.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// The window and bar colours have to equal those InitMenus sets; the text and mark colours are
// passed in with each item. The four differ, so Attrs can tell them apart.
constexpr uint8_t kWindow = 0x5F;
constexpr uint8_t kBar = 0x1C;
constexpr uint8_t kText = 0x1E;
constexpr uint8_t kMark = 0x1F;
constexpr int kSlot = 4;

// A row's attributes as letters: w window, b bar, t item text, m mark.
std::string Attrs(int y, int x0, int x1) {
  // The test pattern gives row y the attribute 0x10 + y, which equals the bar, text and mark
  // colours on rows 12, 14 and 15. On those rows a letter does not prove that the menu painted the
  // cell.
  return AttrRow(y, x0, x1, {{kWindow, 'w'}, {kBar, 'b'}, {kText, 't'}, {kMark, 'm'}});
}

// The starting values are ones the tests do not expect from a menu, so they show when PopUpMenu
// left a result alone.
struct MenuResult {
  SessionEnd end;
  char key = '?';
  uint8_t scan = '?';
  uint8_t choice = 99;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is reset before the screen and the menus are set up. The pattern is written last
    // so that it is what the menus cover.
    StartSession();
    InitScreen();
    InitMenus();
    // A patterned screen, so that a restore can be checked cell by cell.
    for (int y = 1; y <= 25; ++y) {
      std::string row;
      for (int x = 1; x <= 80; ++x) {
        // Codes run from 33 to 122, so no cell is blank, and neighbouring cells differ.
        row += static_cast<char>('!' + (x * 3 + y) % 90);
      }
      WriteAt(row, 1, static_cast<uint8_t>(y), static_cast<uint8_t>(0x10 + y));
    }
  }

  void TearDown() override {
    // Menus is shared by the tests; without this, items would pile up in a slot from one test to
    // the next.
    for (int slot = 1; slot <= kMenuSlots; ++slot) {
      FreeMenu(slot);
    }
  }

  static void BuildSourceMenu() {
    Menus[kSlot].Title = "Polynomial A";
    AddMenuItem(kSlot, "Manual Polynomial Entry", "M", kText, kMark, "M");
    AddMenuItem(kSlot, "Recall from Memory", "R", kText, kMark, "R");
    // Marks line up with the caption by position: U is over index 0 and R over index 13, the R of
    // "Result". The last argument lists the letters that choose the item.
    AddMenuItem(kSlot, "Use Previous Result", "U            R", kText, kMark, "UR");
  }

  static MenuResult Open(int menu, uint8_t x, uint8_t y, const std::vector<PcKey>& keys) {
    // Keys are added without a reset, so the screen and menus carry over from one opening to the
    // next. If the keys run out, the exception leaves PopUpMenu with the box still drawn, and the
    // results hold what was written so far.
    ScriptPushKeys(keys);
    MenuResult result;
    result.end = RunSession([&] { PopUpMenu(menu, x, y, result.key, result.scan, result.choice); });
    return result;
  }

  // Character and attribute of each cell in row order, 4000 bytes.
  static std::vector<uint8_t> WholeScreen() {
    std::vector<uint8_t> cells;
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        cells.push_back(ScreenChar(x, y));
        cells.push_back(ScreenAttr(x, y));
      }
    }
    return cells;
  }
};

TEST_F(MenuTest, MainMenuLiesInColumns49To80AndRows1To23) {
  BuildMainMenu();
  // The box is 32 by 23. From column 60 it would pass the right edge, so it moves left to column
  // 49; y = 0 centres it, at (25 - 23) / 2 = 1.
  MenuResult open = Open(MainMenu, 60, 0, {});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded) << "waits for a key with the menu shown";
  std::string top = ScreenRow(1);
  EXPECT_EQ(top.substr(48), "\xD5" + std::string(30, '\xCD') + "\xB8");
  EXPECT_EQ(ScreenRow(2).substr(48), "\xB3       Olvar Functions        \xB3");
  EXPECT_EQ(ScreenRow(3).substr(48), "\xB3" + std::string(30, ' ') + "\xB3");
  // Title and blank row come first, so item n is on row n + 3: item 1 on row 4, item 19 on row 22.
  EXPECT_EQ(ScreenRow(4).substr(48, 14), "\xB3 Add [A + B] ");
  EXPECT_EQ(ScreenRow(9).substr(48, 29), "\xB3 Variable Multiply [\xE0 * C]  ");
  EXPECT_EQ(ScreenRow(19).substr(48), "\xB3 U Store Polynomial to Memory \xB3");
  EXPECT_EQ(ScreenRow(22).substr(48, 7), "\xB3 Exit ");
  EXPECT_EQ(ScreenRow(23).substr(48), "\xD4" + std::string(30, '\xCD') + "\xBE");
  EXPECT_EQ(ScreenAttr(49, 24), 0x10 + 24) << "row 24 is below the box";
  EXPECT_EQ(ScreenAttr(48, 4), 0x14) << "left of the box";
  EXPECT_EQ(Attrs(1, 49, 80), std::string(32, 'w'));

  // The bar on item 1 covers the item area (columns 51 to 78) only.
  EXPECT_EQ(Attrs(4, 49, 80), "ww" + std::string(28, 'b') + "ww");
  // Item 2 "Subtract [A - B]" with marks "S           -": S and - in the mark colour.
  EXPECT_EQ(Attrs(5, 49, 80), "wwmtttttttttttmttt" + std::string(14, 'w'));  // Subtract [A - B]
  // Item 19 "Exit" with marks " x".
  EXPECT_EQ(Attrs(22, 49, 80), "wwtmtt" + std::string(26, 'w'));  // Exit
}

TEST_F(MenuTest, ThreeItemMenuAtTheTopLeft) {
  BuildSourceMenu();
  MenuResult open = Open(kSlot, 1, 1, {});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  // The longest caption has 23 characters; a blank and a frame cell on either side make 27
  // columns. Three items and four other rows make 7.
  EXPECT_EQ(ScreenRow(1).substr(0, 27), "\xD5" + std::string(25, '\xCD') + "\xB8");
  EXPECT_EQ(ScreenRow(2).substr(0, 27), "\xB3      Polynomial A       \xB3");
  EXPECT_EQ(ScreenRow(4).substr(0, 27), "\xB3 Manual Polynomial Entry \xB3");
  EXPECT_EQ(ScreenRow(6).substr(0, 27), "\xB3 Use Previous Result     \xB3");
  EXPECT_EQ(ScreenRow(7).substr(0, 27), "\xD4" + std::string(25, '\xCD') + "\xBE");
  EXPECT_NE(ScreenChar(28, 1), '\xB8') << "column 28 is outside the box";
  EXPECT_EQ(ScreenAttr(28, 4), 0x14);
  EXPECT_EQ(ScreenAttr(1, 8), 0x18) << "row 8 is outside the box";
  // The caption ends in column 21. Padding behind it keeps the window colour, and the dot is
  // column 28, outside the box.
  EXPECT_EQ(Attrs(6, 1, 28), "wwmttttttttttttmtttttwwwwww.");  // Use Previous Result
}

TEST_F(MenuTest, PlacementIsCentredOrPulledBackOntoTheScreen) {
  BuildSourceMenu();
  // 27 x 7 box: centred at ((80 - 27) / 2, (25 - 7) / 2) = (26, 9).
  ASSERT_EQ(Open(kSlot, 0, 0, {}).end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScreenChar(26, 9), 0xD5);
  EXPECT_EQ(ScreenChar(52, 15), 0xBE);
  // The first caption starts two columns right of the corner and three rows below it.
  EXPECT_EQ(ScreenChar(28, 12), 'M');
  // Too far right and down: the last column and row become the screen's.
  ASSERT_EQ(Open(kSlot, 70, 22, {}).end.how, SessionEnd::How::ScriptEnded);
  // 80 - 27 + 1 = 54 and 25 - 7 + 1 = 19.
  EXPECT_EQ(ScreenChar(54, 19), 0xD5);
  EXPECT_EQ(ScreenChar(80, 25), 0xBE);
}

TEST_F(MenuTest, ArrowKeysWrapAndHomeEndJump) {
  BuildSourceMenu();
  struct Case {
    std::vector<PcKey> keys;
    int choice;
  };
  const Case cases[] = {
      {{kEnterKey}, 1},
      {{kUpKey, kEnterKey}, 3},
      {{kDownKey, kDownKey, kDownKey, kEnterKey}, 1},
      {{kDownKey, kEnterKey}, 2},
      {{kEndKey, kEnterKey}, 3},
      {{kEndKey, kHomeKey, kEnterKey}, 1},
      {{kUpKey, kUpKey, kEnterKey}, 2},
  };
  for (const Case& c : cases) {
    MenuResult r = Open(kSlot, 1, 1, c.keys);
    ASSERT_EQ(r.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(r.choice, c.choice);
    // A choice made with Enter leaves blanks in both key results.
    EXPECT_EQ(r.key, ' ');
    EXPECT_EQ(r.scan, ' ');
  }
}

TEST_F(MenuTest, TheBarMovesAndTheOldRowGetsItsColoursBack) {
  BuildSourceMenu();
  // Up from item 1 wraps to item 3, so row 6 gets the bar and row 4 goes back to its item colours.
  MenuResult open = Open(kSlot, 1, 1, {kUpKey});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  // The marked letters take the bar colour.
  EXPECT_EQ(Attrs(6, 1, 27), "ww" + std::string(23, 'b') + "ww");
  EXPECT_EQ(Attrs(4, 1, 27), "wwm" + std::string(22, 't') + "ww");  // Manual Polynomial Entry
}

TEST_F(MenuTest, EveryOpeningStartsOnTheFirstItem) {
  BuildSourceMenu();
  // Ends on item 3, so a remembered position would show in the next opening, which must choose
  // item 1.
  EXPECT_EQ(Open(kSlot, 1, 1, {kEndKey, kEnterKey}).choice, 3);
  EXPECT_EQ(Open(kSlot, 1, 1, {kEnterKey}).choice, 1);
}

TEST_F(MenuTest, HotLettersChooseTheFirstItemHoldingThem) {
  BuildSourceMenu();
  MenuResult lower = Open(kSlot, 1, 1, {PcKey{'r', 0x13}});
  EXPECT_EQ(lower.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(lower.choice, 2) << "R is held by items 2 and 3: the earlier wins";
  // The typed letter is reported in upper case.
  EXPECT_EQ(lower.key, 'R');
  EXPECT_EQ(lower.scan, ' ');

  MenuResult ignored = Open(kSlot, 1, 1, {PcKey{'z', 0x2C}, PcKey{'7', 0x08}, PcKey{'u', 0x16}});
  EXPECT_EQ(ignored.choice, 3) << "unknown characters leave the menu open";
  EXPECT_EQ(ignored.key, 'U');

  // The key result is written before the letter is looked up, so it changes even when no item
  // matches.
  MenuResult stillOpen = Open(kSlot, 1, 1, {PcKey{'z', 0x2C}});
  EXPECT_EQ(stillOpen.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(stillOpen.key, 'Z') << "the ignored character stays in Key";
}

TEST_F(MenuTest, MainMenuHotLetters) {
  BuildMainMenu();
  struct Case {
    uint8_t ch;
    int choice;
  };
  // An item can have several letters, such as 'a' and '+' for item 1. Characters above 127 work as
  // well: 0xE0 is the alpha shown in the caption of item 6.
  const Case cases[] = {{'a', 1},  {'A', 1},  {'+', 1},  {'-', 2},  {'*', 3},  {'/', 4},
                        {'c', 5},  {0xE0, 6}, {'v', 6},  {'f', 7},  {'t', 12}, {'q', 14},
                        {'g', 15}, {'u', 16}, {'w', 17}, {'z', 18}, {'x', 19}};
  for (const Case& c : cases) {
    MenuResult r = Open(MainMenu, 60, 0, {PcKey{c.ch, 0}});
    EXPECT_EQ(r.choice, c.choice) << "typed " << static_cast<int>(c.ch);
  }
}

TEST_F(MenuTest, EscAndExtendedKeysClose) {
  BuildSourceMenu();
  // Down first moves the bar to item 2, so a choice of 0 shows that closing drops the position.
  MenuResult esc = Open(kSlot, 1, 1, {kDownKey, kEscKey});
  EXPECT_EQ(esc.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(esc.choice, 0);
  EXPECT_EQ(esc.key, ' ');
  EXPECT_EQ(esc.scan, ' ');

  for (PcKey key : {FunctionKey(5), kPgUpKey, kLeftKey, AltKey('X')}) {
    MenuResult r = Open(kSlot, 1, 1, {kDownKey, key});
    EXPECT_EQ(r.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(r.choice, 0);
    // An extended key closes the menu and is handed on as character 0 with its scan code, so the
    // caller can act on it. Left is among them: it does not move the bar.
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.scan, key.scan);
  }
  EXPECT_EQ(Open(kSlot, 1, 1, {FunctionKey(5)}).scan, 0x3F);
}

TEST_F(MenuTest, TheScreenUnderTheBoxComesBack) {
  BuildMainMenu();
  std::vector<uint8_t> before = WholeScreen();
  // Leaves by Esc, Enter, a hot letter and a function key; each way has to put back characters and
  // attributes alike.
  for (const std::vector<PcKey>& keys : {std::vector<PcKey>{kEscKey},
                                         {kDownKey, kDownKey, kEnterKey},
                                         {PcKey{'x', 0}},
                                         {FunctionKey(1)}}) {
    MenuResult r = Open(MainMenu, 60, 0, keys);
    ASSERT_EQ(r.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(WholeScreen(), before);
  }
}

TEST_F(MenuTest, MarksBeyondTheTextAndBlankMarksAreNotPainted) {
  Menus[kSlot].Title = "T";
  // Over "ab" the marks paint the 'a', skip the 'b' because of the blank, and have further letters
  // beyond the caption's end.
  AddMenuItem(kSlot, "ab", "a b  xx", kText, kMark, "A");
  AddMenuItem(kSlot, "second", "", kText, kMark, "S");
  // Down takes the bar off the first item, whose own colours could not be seen under it.
  MenuResult open = Open(kSlot, 1, 1, {kDownKey});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  // A blank mark leaves its letter in the text colour; marks past the text paint nothing.
  EXPECT_EQ(Attrs(4, 1, 10), "wwmtwwwwww");
}

TEST_F(MenuTest, AnEmptySlotShowsAMessageAndLeavesTheResults) {
  MenuResult shown = Open(3, 0, 0, {});
  ASSERT_EQ(shown.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(24).find("Pop-Up Menu # 3 is Empty !"), std::string::npos);

  // The message waits for a key and then returns without touching any of the three results.
  MenuResult r = Open(10, 0, 0, {kEnterKey});
  EXPECT_EQ(r.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(r.choice, 99);
  EXPECT_EQ(r.key, '?');
  EXPECT_EQ(r.scan, '?');
}

TEST_F(MenuTest, FreeMenuEmptiesTheSlotAndKeepsTheColours) {
  BuildSourceMenu();
  Menus[kSlot].BarColour = 0x2A;
  // The save area exists once items are added, before the menu is first opened.
  ASSERT_NE(Menus[kSlot].SaveArea, nullptr);
  // Index 3999 is the last of the 4000 bytes, the attribute of the bottom right cell.
  EXPECT_EQ((*Menus[kSlot].SaveArea)[3999], ' ') << "a new save area is filled with blanks";
  FreeMenu(kSlot);
  EXPECT_TRUE(Menus[kSlot].Items.empty());
  EXPECT_EQ(Menus[kSlot].SaveArea, nullptr);
  EXPECT_EQ(Menus[kSlot].Title, "");
  EXPECT_EQ(Menus[kSlot].BarColour, 0x2A);
  EXPECT_EQ(Menus[kSlot].WindowColour, kWindow);

  // The freed slot can be filled again from index 0, and opening it below shows that it works as
  // before.
  AddMenuItem(kSlot, "one", "o", kText, kMark, "O");
  AddMenuItem(kSlot, "two", "t", kText, kMark, "T");
  ASSERT_EQ(Menus[kSlot].Items.size(), 2u);
  EXPECT_EQ(Menus[kSlot].Items[0].Caption, "one");
  EXPECT_EQ(Menus[kSlot].Items[1].Caption, "two");
  EXPECT_EQ(Open(kSlot, 1, 1, {PcKey{'t', 0}}).choice, 2);
}

}  // namespace
