// The mouse in whole sessions: commands and their source menus by clicks;
// every other prompt ignores them, and so does the screen a keyboard user
// sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/graphics.h"
#include "shell/command_loop.h"
#include "support/mouse_steps.h"
#include "support/session.h"
#include "support/shell_session.h"
#include "tui/menu.h"

namespace {

// The main menu: column 60 is moved to 49, items from row 4 (item 1) on.
uint8_t MainMenuRow(int item) {
  return static_cast<uint8_t>(3 + item);
}

SessionEnd RunProgramSteps(const std::vector<Step>& steps) {
  StartSession();
  PushSteps(steps);
  SessionEnd end = RunSession([] { RunOlvar(); });
  for (int slot = 1; slot <= kMenuSlots; slot++) {
    FreeMenu(slot);
  }
  return end;
}

// A whole session by mouse where it may be used: "Enter Polynomial C" and its source menu by
// clicks, the entry itself by keys (a click there is ignored), "Look at Polynomial C" closed
// by a click, then Exit.
TEST(MouseSession, ClicksReachCommandsAndPromptsIgnoreThem) {
  std::vector<Step> steps = {Left(55, MainMenuRow(11))};
  // "Polynomial C" source menu, centred: its first item is Manual Polynomial Entry.
  steps.push_back(PcKey{'m', 0});
  steps.push_back(Left(10, 10));  // at "Enter Polynomial Variable": ignored
  for (char c : XSquaredMinusOne()) {
    steps.push_back(c == '\r' ? kEnterKey : PcKey{static_cast<uint8_t>(c), 0});
  }
  steps.push_back(Left(55, MainMenuRow(13)));  // Look at Polynomial C
  steps.push_back(Left(1, 1));                 // closes the wait
  steps.push_back(Left(55, MainMenuRow(19)));  // Exit
  EXPECT_EQ(RunProgramSteps(steps).how, SessionEnd::How::Returned) << ScreenText();
  // Returned: the wait took one click and Exit the next; C was entered past the ignored click.
  EXPECT_NE(ScreenText().find("-1.00000000 + j"), std::string::npos) << ScreenText();
}

std::vector<Step> StepsOf(const Script& script) {
  return {script.keys.begin(), script.keys.end()};
}

TEST(MouseSession, AClickClosesAPlotTheWheelDoesNot) {
  Script script;
  script << "em" << XSquaredMinusOne() << AltKey('G') << "zn"
         << "-2\r0\r"
         << "2\r0\r";
  std::vector<Step> steps = StepsOf(script);
  steps.push_back(kWheelUp);
  EXPECT_EQ(RunProgramSteps(steps).how, SessionEnd::How::ScriptEnded);
  EXPECT_TRUE(GraphicsMode) << "the wheel left the plot shown";
  steps.push_back(Left(200, 60));
  EXPECT_EQ(RunProgramSteps(steps).how, SessionEnd::How::ScriptEnded);
  EXPECT_FALSE(GraphicsMode);
  EXPECT_EQ(ScreenRow(1).substr(0, 5), "MaxX:") << ScreenText();
}

TEST(MouseSession, TheStartScreenKeepsItsText) {
  EXPECT_EQ(RunProgramSteps({}).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Trimmed(ScreenRow(18)).substr(0, 48),
            "Mouse support almost working!  Look for it in la");
}

}  // namespace
