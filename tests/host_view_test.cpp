// The 24-row view of the 25-row screen: the rule as a table of what is open
// (the shown cursor's row, the open windows' rows), and the scroll that
// Shift-Up and Shift-Down make, kept only while nothing of that changes.
#include <gtest/gtest.h>

#include "host/tty/tty_view.h"
#include "support/param_name.h"

namespace {

struct RuleCase {
  const char* name;
  TtyViewFacts facts;
  int terminalRows;
  int top;
};

const RuleCase kRuleCases[] = {
    {"NothingOpen", {}, 24, 1},
    {"CursorOnRow24", {{24, 24}}, 24, 1},
    {"CursorOnRow25", {{25, 25}}, 24, 2},
    {"MessageBoxOnRows23To25", {{23, 25}}, 24, 2},
    {"NumberDialogOnRows17To25WithItsCursor", {{21, 21}, {17, 25}}, 24, 2},
    {"MainMenuOnRows1To23", {{1, 23}}, 24, 1},
    {"MenuOnRow1WhileTheCursorIsOnRow25", {{25, 25}, {1, 23}}, 24, 1},
    {"BoxOnRow1UnderABoxOnRow25", {{1, 7}, {23, 25}}, 24, 1},
    {"WindowOfAllRows", {{1, 25}}, 24, 1},
    {"PathDialogInTheMiddle", {{11, 11}, {10, 14}}, 24, 1},
    {"CursorOnRow25OnATerminalOf25Rows", {{25, 25}}, 25, 1},
    {"MessageBoxOnATerminalOf30Rows", {{23, 25}}, 30, 1},
};

class ViewRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ViewRule, ShowsTheRowsThatAreNeeded) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(TtyViewRule(c.facts, c.terminalRows), c.top);
  EXPECT_EQ(TtyViewTop(c.facts, c.terminalRows), c.top);
}

INSTANTIATE_TEST_SUITE_P(HostView, ViewRule, ::testing::ValuesIn(kRuleCases), ParamName());

TEST(HostView, AScrollStaysUntilTheCursorOrAWindowChanges) {
  const TtyViewFacts help = {{19, 19}, {1, 25}};
  ASSERT_EQ(TtyViewTop(help, 24), 1);
  EXPECT_TRUE(TtyViewScroll(1));
  EXPECT_FALSE(TtyViewScroll(1));  // row 25 is the last
  EXPECT_EQ(TtyViewShownTop(), 2);
  EXPECT_EQ(TtyViewTop(help, 24), 2);  // presents while it stays open keep the scroll
  EXPECT_TRUE(TtyViewScroll(-1));
  EXPECT_FALSE(TtyViewScroll(-1));
  EXPECT_TRUE(TtyViewScroll(1));
  EXPECT_EQ(TtyViewTop({{19, 19}}, 24), 1);  // the window closed: the rule again
  EXPECT_EQ(TtyViewTop({{25, 25}}, 24), 2);
  EXPECT_TRUE(TtyViewScroll(-1));
  EXPECT_EQ(TtyViewTop({{25, 25}}, 25), 1);  // a resize: the rule again
  EXPECT_FALSE(TtyViewScroll(1));            // 25 rows show all
  EXPECT_EQ(TtyViewTop({{25, 25}}, 25), 1);
}

}  // namespace
