// The start-up query of the terminal host: its answers told apart from
// keys typed ahead, and the real program on pseudo-terminals that answer
// late or stay silent, and whose answer chooses kitty pictures or sixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "host/tty/tty_query.h"
#include "plot_session.h"
#include "pty_terminal.h"
#include "terminal_output.h"

namespace {

struct AnswerCase {
  const char* bytes;
  bool attributes, sixels, kitty;
  const char* version;
  const char* keys;
};

TEST(HostQuery, AnswersAreTakenOutAndEverythingElseIsKeys) {
  const AnswerCase cases[] = {
      {"\x1b[?62;22c", true, false, false, "", ""},
      {"\x1b[?63;1;2;4;6;9;15;22c", true, true, false, "", ""},
      {"\x1b[?64;14c", true, false, false, "", ""},  // 14 is not 4
      {"\x1bP>|XTerm(379)\x1b\\\x1b[?1;2c", true, false, false, "XTerm(379)", ""},
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, false, true, "", ""},
      {"\x1b[?2;0;1000;1000S\x1b[?63;4c", true, true, false, "", ""},
      {"\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62;c", true, false, false, "", ""},
      {"\x1b[?2026;2$y\x1b[?1036;1$y\x1b[?62c", true, false, false, "", ""},
      // Keys before, between and after the answers keep their order.
      {"a\x1bOA\x1b[?6cb\x1bx", true, false, false, "", "a\x1bOAb\x1bx"},
      {"\x1b[A\x1b\x1b_Gi=31;OK\x1b\\q\x1b[?62c", true, false, true, "", "\x1b[A\x1bq"},
      // No device attributes yet: the keys so far; a cut-off answer is no key.
      {"em\x1b[?6", false, false, false, "", "em"},
      {"\xc3\xa8\x1b", false, false, false, "", "\xc3\xa8\x1b"},
  };
  for (const AnswerCase& c : cases) {
    TtyTerminalAnswer answer;
    std::string keys;
    EXPECT_EQ(TtyTakeAnswers(c.bytes, answer, keys), c.attributes) << c.bytes;
    EXPECT_EQ(answer.answered, c.attributes) << c.bytes;
    EXPECT_EQ(answer.sixels, c.sixels) << c.bytes;
    EXPECT_EQ(answer.kittyGraphics, c.kitty) << c.bytes;
    EXPECT_EQ(answer.version, c.version) << c.bytes;
    EXPECT_EQ(keys, c.keys) << c.bytes;
  }
  TtyTerminalAnswer sixels;
  std::string keys;
  TtyTakeAnswers("\x1b[?2;0;1000;800S\x1b[?63;4c", sixels, keys);
  EXPECT_EQ(sixels.sixelWidth, 1000);
  EXPECT_EQ(sixels.sixelHeight, 800);
  TtyTerminalAnswer failed;
  TtyTakeAnswers("\x1b[?2;3;0S\x1b[?63;4c", failed, keys);
  EXPECT_EQ(failed.sixelWidth, 0);
  struct ModeCase {
    const char* bytes;
    bool synchronized;
    int meta;
  };
  for (ModeCase c : {ModeCase{"\x1b[?2026;1$y\x1b[?1036;2$y\x1b[?62c", true, 2},
                     ModeCase{"\x1b[?2026;2$y\x1b[?62c", true, -1},
                     ModeCase{"\x1b[?2026;0$y\x1b[?1036;0$y\x1b[?62c", false, 0},
                     ModeCase{"\x1b[?2026;4$y\x1b[?1036;4$y\x1b[?62c", false, 4},
                     ModeCase{"\x1b[?62c", false, -1}}) {
    TtyTerminalAnswer modes;
    EXPECT_TRUE(TtyTakeAnswers(c.bytes, modes, keys)) << c.bytes;
    EXPECT_EQ(modes.synchronizedOutput, c.synchronized) << c.bytes;
    EXPECT_EQ(modes.metaSendsEscapeMode, c.meta) << c.bytes;
  }
  TtyTerminalAnswer xterm;
  xterm.version = "XTerm(379)";
  EXPECT_TRUE(xterm.IsXterm());
  xterm.version = "tmux 3.3a";
  EXPECT_FALSE(xterm.IsXterm());
}

// The Linux console, tmux and screen get the device attributes alone: tmux
// takes a control string for the pane's title.
TEST(HostQuery, TheConsoleAndMultiplexersAreAskedForTheirAttributesAlone) {
  const char* const names[] = {"TERM", "TMUX", "STY"};
  std::string saved[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    saved[i] = value != nullptr ? value : "";
  }
  unsetenv("TMUX");
  unsetenv("STY");
  for (const char* term : {"linux", "screen-256color", "tmux-256color", "screen"}) {
    setenv("TERM", term, 1);
    EXPECT_EQ(TtyQueryBytes(), "\x1b[c") << term;
  }
  setenv("TERM", "xterm-256color", 1);
  for (const char* variable : {"TMUX", "STY"}) {
    setenv(variable, "/tmp/tmux-0/default,1,0", 1);
    EXPECT_EQ(TtyQueryBytes(), "\x1b[c") << variable;
    setenv(variable, "", 1);
  }
  std::string all = TtyQueryBytes();
  EXPECT_EQ(all.find("\x1b[>0q"), 0u);
  EXPECT_NE(all.find("\x1b_Gi=31,"), std::string::npos);
  EXPECT_NE(all.find("\x1b[?2;1S"), std::string::npos);
  EXPECT_NE(all.find("\x1b[?2026$p"), std::string::npos);
  EXPECT_NE(all.find("\x1b[?1036$p"), std::string::npos);
  EXPECT_EQ(all.rfind("\x1b[c"),
            all.size() - 3);  // the attributes last: their answer ends the wait
  for (int i = 0; i < 3; ++i) {
    setenv(names[i], saved[i].c_str(), 1);
  }
}

using Milliseconds = std::chrono::duration<double, std::milli>;

// The time from the query to the first screen, and whether Alt-H, typed
// right after the query was sent, still opened the help screen.
struct StartRun {
  double queryToScreenMs = 0;
  bool helpShown = false;
  bool askedOnce = false;
};

StartRun StartAndTypeAhead(const PtyAnswers& answers) {
  PtyTerminal terminal({}, answers);
  terminal.Run(OLVAR_PROGRAM, "xterm-256color");
  StartRun run;
  size_t query = terminal.WaitFor("\x1b[c");
  if (query == std::string::npos) {
    return run;
  }
  terminal.Send("\x1bh");  // Alt-H, before any answer
  size_t screen = terminal.WaitFor("Olvar Functions", query);
  if (screen == std::string::npos) {
    return run;
  }
  run.queryToScreenMs =
      Milliseconds(terminal.ArrivalOf(screen - 1) - terminal.ArrivalOf(query - 1)).count();
  run.helpShown = terminal.WaitFor("Olvar Help Screen", query) != std::string::npos;
  std::string output = terminal.Output();
  run.askedOnce = output.find("\x1b[c", query) == std::string::npos;
  terminal.Send("\x1b");
  terminal.WaitQuiet(100);
  terminal.Send("\x1bx");
  EXPECT_EQ(terminal.WaitExit(), 0);
  return run;
}

TEST(HostQuery, ATerminalThatAnswersKeepsTheKeysTypedBeforeItsAnswer) {
  PtyAnswers answers;
  answers.delayMs = 40;
  StartRun run = StartAndTypeAhead(answers);
  EXPECT_TRUE(run.helpShown);
  EXPECT_TRUE(run.askedOnce);
}

TEST(HostQuery, ASilentTerminalDelaysTheFirstScreenByTheTimeoutAtMost) {
  PtyAnswers silent;
  silent.silent = true;
  StartRun run = StartAndTypeAhead(silent);
  EXPECT_TRUE(run.helpShown);
  EXPECT_TRUE(run.askedOnce);
  // The timeout, with room for a loaded machine and a sanitized build, far
  // below what waiting on would cost.
  EXPECT_GT(run.queryToScreenMs, 0);
  EXPECT_LT(run.queryToScreenMs, kQueryTimeoutMs + 400) << run.queryToScreenMs;
}

// The answer decides: TERM=xterm-256color names neither kind of picture.
TEST(HostQuery, TheTerminalsAnswerChoosesThePicture) {
  struct Case {
    bool kitty;
    const char* attributes;
    const char* start;  // how the picture begins
  };
  for (Case c : {Case{true, "\x1b[?62;22c", "\x1b_Ga=T,f=24,o=z,"},
                 Case{false, "\x1b[?63;1;2;4;22c", "\x1bP"}}) {
    PtyAnswers answers;
    answers.kitty = c.kitty;
    answers.attributes = c.attributes;
    PtyTerminal terminal({100, 40, 10, 20}, answers);
    terminal.Run(OLVAR_PROGRAM, "xterm-256color");
    ASSERT_NE(terminal.WaitFor("Olvar Functions"), std::string::npos);
    PlotStart start = TypePlotOfXSquaredMinusOne(terminal);
    EXPECT_NE(terminal.WaitFor(c.start, start.outputBefore), std::string::npos) << c.start;
    terminal.WaitQuiet(100);
    if (c.kitty) {
      KittyPicture picture = DecodeKitty(terminal.Output(), start.outputBefore);
      EXPECT_EQ(picture.width, 640);
      EXPECT_EQ(picture.pixels.size(), 640u * 480 * 3);
    }
    terminal.Send(" ");
    EXPECT_NE(terminal.WaitFor("MaxX:", start.outputBefore), std::string::npos);
    if (c.kitty) {  // the picture is removed with the graphics screen
      EXPECT_NE(terminal.WaitFor("\x1b_Ga=d,d=I,q=2,i=1\x1b\\", start.outputBefore),
                std::string::npos);
    }
    terminal.WaitQuiet(100);
    terminal.Send("\x1bx");
    EXPECT_EQ(terminal.WaitExit(), 0);
  }
}

}  // namespace
