// The window record that a host with fewer rows reads: whole sessions that
// end while a window waits for a key (the script runs out inside it, so the
// record stays as it stood then) list the rows of every window open at that
// moment, and nothing of those already closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/window_record.h"
#include "support/param_name.h"
#include "support/scratch_directory.h"
#include "support/shell_session.h"

namespace {

struct RecordCase {
  const char* name;
  std::vector<PcKey> keys;
  std::vector<std::pair<int, int>> open;  // top and bottom rows, outermost first
};

// C = x^2 - 1 entered, then the keys.
std::vector<PcKey> AfterC(std::vector<PcKey> keys) {
  Script script;
  script << "em" + XSquaredMinusOne();
  script.keys.insert(script.keys.end(), keys.begin(), keys.end());
  return script.keys;
}

std::vector<PcKey> Text(const std::string& text) {
  Script script;
  script << text;
  return script.keys;
}

const RecordCase kRecordCases[] = {
    {"MainMenu", {}, {{1, 23}}},
    {"SourceMenuOfPolynomialA", Text("a"), {{1, 7}}},
    {"MessageBox", Text("p"), {{23, 25}}},
    {"MenuAgainAfterTheMessage", Text("p\r"), {{1, 23}}},
    {"TermDialog", Text("emx"), {{16, 25}}},
    {"PathDialog", AfterC({FunctionKey(5), kEnterKey}), {{10, 14}}},
    {"ErrorBoxOfAMissingFile",
     {FunctionKey(7), kEnterKey, kEnterKey, kEnterKey, kEnterKey},
     {{23, 25}}},
    {"NumberDialog", AfterC({AltKey('G'), PcKey{'z', 0}, PcKey{'n', 0}}), {{17, 25}}},
    {"MenuAgainAfterAPlot",
     AfterC({AltKey('G'), PcKey{'z', 0}, PcKey{'n', 0}, PcKey{'1', 0}, kEnterKey, kEnterKey,
             PcKey{'2', 0}, kEnterKey, kEnterKey, kEnterKey}),
     {{1, 23}}},
};

class WindowRecordTest : public ScratchDirectoryTest,
                         public ::testing::WithParamInterface<RecordCase> {};

TEST_P(WindowRecordTest, HoldsTheWindowsOpenAtTheWait) {
  const RecordCase& c = GetParam();
  Script script;
  script.keys = c.keys;
  ASSERT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded);
  std::vector<std::pair<int, int>> open;
  for (int i = 0; i < OpenWindows.open; ++i) {
    open.emplace_back(OpenWindows.windows[i].top, OpenWindows.windows[i].bottom);
  }
  EXPECT_EQ(open, c.open) << ScreenText();
}

INSTANTIATE_TEST_SUITE_P(Tui, WindowRecordTest, ::testing::ValuesIn(kRecordCases), ParamName());

}  // namespace
