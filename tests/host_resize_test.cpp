// The real program on a pseudo-terminal that changes size: at 80 x 24 the
// screen itself, below it the request to enlarge, drawn once per resize.
#include <gtest/gtest.h>

#include <string>

#include "pty_terminal.h"

namespace {

constexpr char kRequest[] = "Please enlarge the terminal to at least 80 x 24 for Olvar.";

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(HostResize, TheRequestToEnlargeIsDrawnOncePerResize) {
  PtyTerminal terminal({80, 24}, PtyAnswers{});
  terminal.Run(OLVAR_PROGRAM, "xterm-256color");
  ASSERT_NE(terminal.WaitFor("Olvar Functions"), std::string::npos);
  terminal.WaitQuiet(100);
  EXPECT_EQ(Count(terminal.Output(), "enlarge"), 0);
  for (int columns : {70, 60}) {
    terminal.Resize({columns, 20});
    terminal.WaitQuiet(200);
    EXPECT_EQ(Count(terminal.Output(), kRequest), columns == 70 ? 1 : 2) << columns << " x 20";
  }
  size_t before = terminal.OutputSize();
  terminal.Resize({80, 24});
  EXPECT_NE(terminal.WaitFor("Olvar Functions", before), std::string::npos);
  terminal.Send("\x1bx");
  EXPECT_EQ(terminal.WaitExit(), 0);
}

}  // namespace
