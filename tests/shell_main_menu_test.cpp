// The main menu as a pop-up menu: its box, its hot letters and the screen
// under the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_loop.h"
#include "support/menu_session.h"
#include "support/session.h"

namespace {

TEST_F(MenuTest, MainMenuLiesInColumns49To80AndRows1To23) {
  BuildMainMenu();
  MenuResult open = Open(MainMenu, 60, 0, {});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded) << "waits for a key with the menu shown";
  std::string top = ScreenRow(1);
  EXPECT_EQ(top.substr(48), "\xD5" + std::string(30, '\xCD') + "\xB8");
  EXPECT_EQ(ScreenRow(2).substr(48), "\xB3       Olvar Functions        \xB3");
  EXPECT_EQ(ScreenRow(3).substr(48), "\xB3" + std::string(30, ' ') + "\xB3");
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

TEST_F(MenuTest, MainMenuHotLetters) {
  BuildMainMenu();
  struct Case {
    uint8_t ch;
    int choice;
  };
  const Case cases[] = {{'a', 1},  {'A', 1},  {'+', 1},  {'-', 2},  {'*', 3},  {'/', 4},
                        {'c', 5},  {0xE0, 6}, {'v', 6},  {'f', 7},  {'t', 12}, {'q', 14},
                        {'g', 15}, {'u', 16}, {'w', 17}, {'z', 18}, {'x', 19}};
  for (const Case& c : cases) {
    MenuResult r = Open(MainMenu, 60, 0, {PcKey{c.ch, 0}});
    EXPECT_EQ(r.choice, c.choice) << "typed " << static_cast<int>(c.ch);
  }
}

TEST_F(MenuTest, TheScreenUnderTheBoxComesBack) {
  BuildMainMenu();
  std::vector<uint8_t> before = WholeScreen();
  for (const std::vector<PcKey>& keys : {std::vector<PcKey>{kEscKey},
                                         {kDownKey, kDownKey, kEnterKey},
                                         {PcKey{'x', 0}},
                                         {FunctionKey(1)}}) {
    MenuResult r = Open(MainMenu, 60, 0, keys);
    ASSERT_EQ(r.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(WholeScreen(), before);
  }
}

}  // namespace
