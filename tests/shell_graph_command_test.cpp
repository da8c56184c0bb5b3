// The graph command: its refusal of an empty C, the two bracket questions,
// the two points, and a whole plot from the main menu ending in the range
// lines, and the end of the program when graphics cannot be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "pc/graphics.h"
#include "plot/graph.h"
#include "shell/graph_command.h"
#include "shell/workspace.h"
#include "support/shell_session.h"
#include "tui/screen.h"

namespace {

class GraphCommandTest : public ::testing::Test {
 protected:
  SessionEnd Run(const Script& script) {
    StartSession(script.keys);
    InitScreen();
    return RunSession([this] { GraphCommand(workspace); });
  }

  Workspace workspace;
};

TEST_F(GraphCommandTest, AnEmptyCIsRefusedBeforeTheQuestions) {
  SessionEnd end = Run(Script{} << "z");
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_EQ(ScriptKeysLeft(), 0);  // the key closed the message box
  Run(Script{});
  EXPECT_NE(ScreenRow(24).find("  C is Empty.  Nothing to plot. "), std::string::npos);
  EXPECT_EQ(ScreenText().find("Magnitude"), std::string::npos);
}

TEST_F(GraphCommandTest, QuestionsShowEveryKeyTriedAndTakeOnlyTheirAnswers) {
  PolyInit(workspace.C);
  PolyAddTerm(workspace.C, {1, 0}, 1);
  SessionEnd end = Run(Script{} << "x\rp"
                                << "q");
  EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded);
  std::string text = ScreenText();
  EXPECT_NE(text.find("Magnitude, Phase, or Z-Plane Plot ? [P]"), std::string::npos) << text;
  EXPECT_NE(text.find("Decimal Places ? [Q]"), std::string::npos) << text;
  EXPECT_EQ(text.find("Enter two Complex Points"), std::string::npos) << text;
  Run(Script{} << "zy");
  text = ScreenText();
  EXPECT_NE(text.find("Enter two Complex Points describing Plot interval boundries."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Enter Complex Number"), std::string::npos) << text;
}

TEST_F(GraphCommandTest, AZPlanePlotOfXSquaredMinusOneFromTheMenu) {
  Script script;
  script << "em" << XSquaredMinusOne() << AltKey('G') << "zn"
         << "-2\r0\r"
         << "2\r0\r"
         << " ";
  SessionEnd end = RunProgram(script);
  EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded);
  EXPECT_FALSE(GraphicsMode);
  EXPECT_TRUE(LabelsInExponentForm());  // "N": no decimal places
  // The range lines on the blanked text screen, their ends under the menu.
  EXPECT_EQ(ScreenRow(1).substr(0, 48), "MaxX:  3.00000000000000E+0000          MaxY:  1.")
      << ScreenText();
  EXPECT_EQ(ScreenRow(2).substr(0, 48), "MinX: -1.00000000000000E+0000          MinY: -1.")
      << ScreenText();
  // The curve lies on the middle row (y = 0 of -1..1), from x = -1 to 3.
  EXPECT_EQ(GraphicsPixels[234 * kGraphicsWidth + 57], 15);
  EXPECT_EQ(GraphicsPixels[234 * kGraphicsWidth + 636], 15);
}

TEST_F(GraphCommandTest, TheAnswersChooseThePlotKind) {
  // From -2 to 2: a magnitude path at 45 degrees passes |z| = sqrt(2) at
  // its nearest to 0; a phase plot of a real difference is refused and
  // draws nothing.
  struct Case {
    std::string answers, shown, lastKeys;
    bool drawn;
  } cases[] = {
      {"my", "MinX:  1.4142", " ", true},                   // the key that closes the graph
      {"pn", "Too small an interval to plot.", "", false},  // the box stays
  };
  for (const Case& c : cases) {
    std::memset(GraphicsPixels, 0, sizeof GraphicsPixels);
    Script script;
    script << "em" << XSquaredMinusOne() << AltKey('G') << c.answers << "-2\r0\r"
           << "2\r0\r" << c.lastKeys;
    EXPECT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded) << c.answers;
    EXPECT_NE(ScreenText().find(c.shown), std::string::npos) << ScreenText();
    const bool drawn = std::any_of(std::begin(GraphicsPixels), std::end(GraphicsPixels),
                                   [](uint8_t colour) { return colour != 0; });
    EXPECT_EQ(drawn, c.drawn) << c.answers;
  }
}

TEST_F(GraphCommandTest, GraphicsThatCannotBeOpenedEndTheProgramWithCode1) {
  struct Case {
    std::string reason, message;
  } cases[] = {
      {"terminal size unknown",
       "Graphics init error: Graphics hardware not detected (terminal size unknown)"},
      {"", "Graphics init error: Graphics hardware not detected"},
  };
  for (const Case& c : cases) {
    Script script;
    script << "em" << XSquaredMinusOne() << AltKey('G') << "zn"
           << "-2\r0\r"
           << "2\r0\r"
           << " ";
    StartSession(script.keys);
    ScriptSetGraphicsUnavailable(c.reason);
    SessionEnd end = RunSession([] { RunOlvar(); });
    for (int slot = 1; slot <= kMenuSlots; slot++) {
      FreeMenu(slot);
    }
    EXPECT_EQ(end.how, SessionEnd::How::Exited) << c.reason;
    EXPECT_EQ(end.exitCode, 1) << c.reason;
    EXPECT_EQ(end.message, c.message);
    EXPECT_FALSE(GraphicsMode);
    EXPECT_EQ(ScriptKeysLeft(), 1);  // the key that would have closed the graph
  }
}

}  // namespace
