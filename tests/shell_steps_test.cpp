// The shared prompt steps on their own: the bracket answer, ask an order
// and wait for a key, run on a fresh screen.
#include <gtest/gtest.h>

#include <cstring>

#include "pc/console.h"
#include "shell/shared_steps.h"
#include "support/shell_session.h"
#include "tui/screen.h"

namespace {

void FreshScreen() {
  InitScreen();
  CurrentAttr = 0x5F;
  ClearPage(Screen.VideoPage, 0x1F);
  MoveCursor(1, 1);
}

TEST(BracketAnswer, ShowsEveryTryAndTakesOnlyAnAcceptedAnswer) {
  Script script;
  script << "x" << kDownKey << "p";
  StartSession(script.keys);
  char answer = 0;
  EXPECT_EQ(RunSession([&] {
              FreshScreen();
              answer = BracketAnswer("Magnitude, Phase, or Z-Plane Plot ? [ ]", "MPZ");
            }).how,
            SessionEnd::How::Returned);
  EXPECT_EQ(answer, 'P');
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Magnitude, Phase, or Z-Plane Plot ? [P]");
}

// Down arrives as 0 and the scan code 0x50, "P": it is no answer.
TEST(BracketAnswer, WaitsOnAfterAWrongTry) {
  Script script;
  script << "x" << kDownKey;
  StartSession(script.keys);
  EXPECT_EQ(RunSession([] {
              FreshScreen();
              BracketAnswer("Magnitude, Phase, or Z-Plane Plot ? [ ]", "MPZ");
            }).how,
            SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Magnitude, Phase, or Z-Plane Plot ? [ ]");
  Script letter;
  letter << "x";
  StartSession(letter.keys);
  RunSession([] {
    FreshScreen();
    BracketAnswer("Decimal Places ? [ ]", "YN");
  });
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Decimal Places ? [X]");
}

struct OrderCase {
  const char* typed;
  bool valid;
  int16_t value;
};

TEST(AskOrder, AcceptsOnlyWholeIntegers) {
  OutputSettings output;
  const OrderCase cases[] = {{"12", true, 12},      {"-3", true, -3}, {"0", true, 0},
                             {"-", false, 0},       {"", false, 0},   {"1234", true, 1234},
                             {"-1234", true, -1234}};
  for (const OrderCase& c : cases) {
    Script script;
    script << c.typed << "\r";
    StartSession(script.keys);
    bool valid = false;
    int16_t n = 0;
    RunSession([&] {
      FreshScreen();
      valid = AskOrder(output, "Order of Integration [n > 0] = ", 4, 4, n);
    });
    EXPECT_EQ(valid, c.valid) << c.typed;
    if (c.valid) {
      EXPECT_EQ(n, c.value) << c.typed;
    }
    // An empty line first, then the prompt with the digits ending 4 cells right of it.
    std::string digits = std::string(5 - strlen(c.typed), ' ') + c.typed;
    EXPECT_EQ(Trimmed(ScreenRow(2)), Trimmed("Order of Integration [n > 0] = " + digits))
        << c.typed;
  }
}

TEST(WaitForKey, TakesAnExtendedKeyWhole) {
  Script script;
  script << kRightKey << "a";
  StartSession(script.keys);
  char next = 0;
  RunSession([&] {
    WaitForKey();
    next = ReadConsoleKey();
  });
  EXPECT_EQ(next, 'a');
}

}  // namespace
