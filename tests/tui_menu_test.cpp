// Pop-up menus: box geometry, the bar, hot letters and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/console.h"
#include "support/menu_session.h"
#include "support/session.h"
#include "tui/menu.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// Opens pop-up menus under scripted keys and checks both what they paint and what they hand back.
// A script that runs out ends the session as ScriptEnded while the menu is still waiting, so its
// box can be read off the screen; a script that closes the menu ends as Returned, and then choice,
// key and scan are examined. Most tests fill the slot kSlot with the same three-item menu first,
// and its 27 by 7 box is the basis for the coordinates they expect.
TEST_F(MenuTest, ThreeItemMenuAtTheTopLeft) {
  BuildSourceMenu();
  MenuResult open = Open(kSlot, 1, 1, {});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScreenRow(1).substr(0, 27), "\xD5" + std::string(25, '\xCD') + "\xB8");
  EXPECT_EQ(ScreenRow(2).substr(0, 27), "\xB3      Polynomial A       \xB3");
  EXPECT_EQ(ScreenRow(4).substr(0, 27), "\xB3 Manual Polynomial Entry \xB3");
  EXPECT_EQ(ScreenRow(6).substr(0, 27), "\xB3 Use Previous Result     \xB3");
  EXPECT_EQ(ScreenRow(7).substr(0, 27), "\xD4" + std::string(25, '\xCD') + "\xBE");
  EXPECT_NE(ScreenChar(28, 1), '\xB8') << "column 28 is outside the box";
  EXPECT_EQ(ScreenAttr(28, 4), 0x14);
  EXPECT_EQ(ScreenAttr(1, 8), 0x18) << "row 8 is outside the box";
  EXPECT_EQ(Attrs(6, 1, 28), "wwmttttttttttttmtttttwwwwww.");  // Use Previous Result
}

TEST_F(MenuTest, PlacementIsCentredOrPulledBackOntoTheScreen) {
  BuildSourceMenu();
  // 27 x 7 box: centred at ((80 - 27) / 2, (25 - 7) / 2) = (26, 9).
  ASSERT_EQ(Open(kSlot, 0, 0, {}).end.how, SessionEnd::How::ScriptEnded);
  // Corners are inclusive: from (26, 9) the far corner is 26 + 27 - 1 = 52 and 9 + 7 - 1 = 15. The
  // first caption starts two columns and three rows in, at (28, 12).
  EXPECT_EQ(ScreenChar(26, 9), 0xD5);
  EXPECT_EQ(ScreenChar(52, 15), 0xBE);
  EXPECT_EQ(ScreenChar(28, 12), 'M');
  // Too far right and down: the last column and row become the screen's.
  ASSERT_EQ(Open(kSlot, 70, 22, {}).end.how, SessionEnd::How::ScriptEnded);
  // The right edge must be column 80 and the bottom row 25, so the box starts at 80 - 27 + 1 = 54
  // and 25 - 7 + 1 = 19.
  EXPECT_EQ(ScreenChar(54, 19), 0xD5);
  EXPECT_EQ(ScreenChar(80, 25), 0xBE);
}

TEST_F(MenuTest, ArrowKeysWrapAndHomeEndJump) {
  BuildSourceMenu();
  struct Case {
    std::vector<PcKey> keys;
    int choice;
  };
  // The bar starts on item 1 and wraps at both ends. Up goes from 1 to 3 and a second Up to 2,
  // while three Downs go 2, 3 and back to 1.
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
    // Enter reports only the item number; key and scan come back as blanks, which tells it apart
    // from a hot letter.
    EXPECT_EQ(r.key, ' ');
    EXPECT_EQ(r.scan, ' ');
  }
}

TEST_F(MenuTest, TheBarMovesAndTheOldRowGetsItsColoursBack) {
  BuildSourceMenu();
  // Up from item 1 wraps to item 3 on row 6, so row 4 has lost the bar by the time the script
  // ends.
  MenuResult open = Open(kSlot, 1, 1, {kUpKey});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  // The marked letters take the bar colour.
  EXPECT_EQ(Attrs(6, 1, 27), "ww" + std::string(23, 'b') + "ww");
  // The 23-letter caption fills columns 3 to 25: one marked letter, then 22 in the text colour.
  // The blanks beside the frame keep the window colour.
  EXPECT_EQ(Attrs(4, 1, 27), "wwm" + std::string(22, 't') + "ww");  // Manual Polynomial Entry
}

TEST_F(MenuTest, EveryOpeningStartsOnTheFirstItem) {
  BuildSourceMenu();
  // End and Enter choose item 3, yet the next opening of the same slot answers Enter with 1, so
  // the bar's position does not carry over.
  EXPECT_EQ(Open(kSlot, 1, 1, {kEndKey, kEnterKey}).choice, 3);
  EXPECT_EQ(Open(kSlot, 1, 1, {kEnterKey}).choice, 1);
}

TEST_F(MenuTest, HotLettersChooseTheFirstItemHoldingThem) {
  BuildSourceMenu();
  // A lower-case letter matches and is handed back in upper case. The scan code 0x13 is not passed
  // on; scan is a blank.
  MenuResult lower = Open(kSlot, 1, 1, {PcKey{'r', 0x13}});
  EXPECT_EQ(lower.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(lower.choice, 2) << "R is held by items 2 and 3: the earlier wins";
  EXPECT_EQ(lower.key, 'R');
  EXPECT_EQ(lower.scan, ' ');

  // Neither z nor 7 is a hot letter here, so the menu goes on reading until u chooses item 3. A
  // digit does not select by position.
  MenuResult ignored = Open(kSlot, 1, 1, {PcKey{'z', 0x2C}, PcKey{'7', 0x08}, PcKey{'u', 0x16}});
  EXPECT_EQ(ignored.choice, 3) << "unknown characters leave the menu open";
  EXPECT_EQ(ignored.key, 'U');

  MenuResult stillOpen = Open(kSlot, 1, 1, {PcKey{'z', 0x2C}});
  EXPECT_EQ(stillOpen.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(stillOpen.key, 'Z') << "the ignored character stays in Key";
}

TEST_F(MenuTest, EscAndExtendedKeysClose) {
  BuildSourceMenu();
  // Down comes first to show that Esc gives 0 wherever the bar stands.
  MenuResult esc = Open(kSlot, 1, 1, {kDownKey, kEscKey});
  EXPECT_EQ(esc.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(esc.choice, 0);
  EXPECT_EQ(esc.key, ' ');
  EXPECT_EQ(esc.scan, ' ');

  // An extended key the menu does not use for moving the bar closes it with choice 0. The caller
  // recognises it by key being 0 and reads scan to learn which one it was.
  for (PcKey key : {FunctionKey(5), kPgUpKey, kLeftKey, AltKey('X')}) {
    MenuResult r = Open(kSlot, 1, 1, {kDownKey, key});
    EXPECT_EQ(r.end.how, SessionEnd::How::Returned);
    EXPECT_EQ(r.choice, 0);
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.scan, key.scan);
  }
  EXPECT_EQ(Open(kSlot, 1, 1, {FunctionKey(5)}).scan, 0x3F);
}

TEST_F(MenuTest, MarksBeyondTheTextAndBlankMarksAreNotPainted) {
  Menus[kSlot].Title = "T";
  // The mark string is laid over the caption position by position. Here position 0 is marked,
  // position 1 is blank, and the b at position 2 already lies past the two-letter caption.
  AddMenuItem(kSlot, "ab", "a b  xx", kText, kMark, "A");
  AddMenuItem(kSlot, "second", "", kText, kMark, "S");
  // Down moves the bar to the second item, so row 4 shows its own colours instead of the bar's.
  MenuResult open = Open(kSlot, 1, 1, {kDownKey});
  ASSERT_EQ(open.end.how, SessionEnd::How::ScriptEnded);
  // A blank mark leaves its letter in the text colour; marks past the text paint nothing.
  EXPECT_EQ(Attrs(4, 1, 10), "wwmtwwwwww");
}

TEST_F(MenuTest, AnEmptySlotShowsAMessageAndLeavesTheResults) {
  MenuResult shown = Open(3, 0, 0, {});
  ASSERT_EQ(shown.end.how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(24).find("Pop-Up Menu # 3 is Empty !"), std::string::npos);

  // Enter dismisses the message and the call returns. The 99 and '?' differ from what the menus in
  // the other tests report.
  MenuResult r = Open(10, 0, 0, {kEnterKey});
  EXPECT_EQ(r.end.how, SessionEnd::How::Returned);
  EXPECT_EQ(r.choice, 99);
  EXPECT_EQ(r.key, '?');
  EXPECT_EQ(r.scan, '?');
}

TEST_F(MenuTest, FreeMenuEmptiesTheSlotAndKeepsTheColours) {
  BuildSourceMenu();
  // A colour changed before the slot is freed shows whether FreeMenu keeps the current value.
  Menus[kSlot].BarColour = 0x2A;
  ASSERT_NE(Menus[kSlot].SaveArea, nullptr);
  // Index 3999 is the last byte of an 80 by 25 screen at two bytes a cell: 80 * 25 * 2 = 4000.
  EXPECT_EQ((*Menus[kSlot].SaveArea)[3999], ' ') << "a new save area is filled with blanks";
  FreeMenu(kSlot);
  EXPECT_TRUE(Menus[kSlot].Items.empty());
  EXPECT_EQ(Menus[kSlot].SaveArea, nullptr);
  EXPECT_EQ(Menus[kSlot].Title, "");
  EXPECT_EQ(Menus[kSlot].BarColour, 0x2A);
  EXPECT_EQ(Menus[kSlot].WindowColour, kWindow);

  // A freed slot can be filled again at once, and its new items count from the first position.
  AddMenuItem(kSlot, "one", "o", kText, kMark, "O");
  AddMenuItem(kSlot, "two", "t", kText, kMark, "T");
  ASSERT_EQ(Menus[kSlot].Items.size(), 2u);
  EXPECT_EQ(Menus[kSlot].Items[0].Caption, "one");
  EXPECT_EQ(Menus[kSlot].Items[1].Caption, "two");
  // With a scan code of 0 the key still counts as a character, because its character part is not
  // 0.
  EXPECT_EQ(Open(kSlot, 1, 1, {PcKey{'t', 0}}).choice, 2);
}

}  // namespace
