// The real program on a pseudo-terminal of each kind a user starts it in:
// accented letters stay letters and Alt keys stay Alt keys; what it leaves
// at exit (no cursor shape it did not change, the last page without its
// trailing blank rows); a key's change in one write, inside synchronized
// output where the terminal knows it; what a script or a record meets while
// the terminal is in use, said once it is restored.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace {

constexpr const char* kAltX = "\x1bx";
constexpr const char* kF7 = "\x1b[18~";

// Sends keys and waits until the program has drawn what they do.
void Type(PtyTerminal& terminal, const std::string& keys) {
  terminal.Send(keys);
  terminal.WaitQuiet(60);
}

// Starts the program and waits for its main menu.
void StartAtMenu(PtyTerminal& terminal, const char* term = "xterm-256color") {
  terminal.Run(OLVAR_PROGRAM, term);
  ASSERT_NE(terminal.WaitFor("Olvar Functions"), std::string::npos);
  terminal.WaitQuiet(60);
}

// Alt-X from the main menu; the program ends with 0 and has written all.
void ExitFromMenu(PtyTerminal& terminal) {
  terminal.Send(kAltX);
  EXPECT_EQ(terminal.WaitExit(), 0);
  terminal.WaitQuiet(60);
}

// From the File Name field of F7's dialog back to the main menu: the file
// is not found, Esc closes the message.
void LeaveFileDialog(PtyTerminal& terminal) {
  Type(terminal, "\r");
  Type(terminal, "\r");
  Type(terminal, "\x1b");
  terminal.WaitQuiet(200);
}

struct LetterCase {
  const char* input;
  bool altH;  // opens the help screen, else é lands in the File Name field
};

// é as UTF-8 is a letter on every terminal; ESC h and the lone byte e8
// (0x80 + 'h', which no UTF-8 character is) are Alt-H.
TEST(HostProgram, AccentedLettersAreLettersAndAltKeysAltKeysOnEveryTerminal) {
  const LetterCase inputs[] = {{"\xc3\xa9", false}, {"\x1bh", true}, {"\xe8", true}};
  for (const char* term : {"xterm", "xterm-256color", "rxvt-unicode-256color", "screen-256color",
                           "tmux-256color", "linux"}) {
    for (const LetterCase& c : inputs) {
      SCOPED_TRACE(std::string(term) + " " + c.input);
      PtyTerminal terminal({}, {});
      StartAtMenu(terminal, term);
      if (c.altH) {
        size_t from = terminal.OutputSize();
        Type(terminal, c.input);
        EXPECT_NE(terminal.WaitFor("Olvar Help Screen", from, 3000), std::string::npos);
        Type(terminal, " ");
      } else {
        Type(terminal, kF7);
        Type(terminal, "\r");  // the drive
        Type(terminal, "\r");  // the path
        ASSERT_NE(terminal.WaitFor("File Name ["), std::string::npos);
        size_t from = terminal.OutputSize();
        Type(terminal, c.input);
        std::string shown = terminal.Output().substr(from);
        EXPECT_NE(shown.find("\xc3\xa9"), std::string::npos);
        EXPECT_EQ(shown.find("Olvar Help Screen"), std::string::npos);
        EXPECT_EQ(shown.find("File not Found"), std::string::npos);
        LeaveFileDialog(terminal);
      }
      ExitFromMenu(terminal);
    }
  }
}

// The cursor shapes (DECSCUSR, CSI digits SP q) in the output.
std::vector<std::string> CursorShapes(const std::string& output) {
  std::vector<std::string> shapes;
  for (size_t at = output.find("\x1b["); at != std::string::npos;
       at = output.find("\x1b[", at + 1)) {
    size_t end = output.find_first_not_of("0123456789", at + 2);
    if (end != std::string::npos && output.compare(end, 2, " q") == 0) {
      shapes.push_back(output.substr(at, end + 2 - at));
    }
  }
  return shapes;
}

// A run that never showed the cursor leaves the user's cursor shape alone;
// one that set a shape gives back the terminal's default (DECSCUSR 0), not
// the steady block of terminfo's Se.
TEST(HostProgram, ExitLeavesTheCursorShapeAsTheUserHadIt) {
  {
    PtyTerminal terminal({}, {});
    StartAtMenu(terminal);
    ExitFromMenu(terminal);
    EXPECT_TRUE(CursorShapes(terminal.Output()).empty());
  }
  PtyTerminal terminal({}, {});
  StartAtMenu(terminal);
  Type(terminal, kF7);  // the dialog shows the cursor
  ASSERT_FALSE(CursorShapes(terminal.Output()).empty());
  Type(terminal, "\r");
  Type(terminal, "\r");
  LeaveFileDialog(terminal);
  ExitFromMenu(terminal);
  std::vector<std::string> shapes = CursorShapes(terminal.Output());
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(shapes.back(), "\x1b[0 q");
  // An ending signal in the dialog restores the shape too.
  PtyTerminal signalled({}, {});
  StartAtMenu(signalled);
  Type(signalled, kF7);
  ASSERT_EQ(CursorShapes(signalled.Output()).back(), "\x1b[4 q");
  kill(signalled.Pid(), SIGTERM);
  EXPECT_EQ(signalled.WaitExit(), 128 + SIGTERM);
  signalled.WaitQuiet(60);
  EXPECT_EQ(CursorShapes(signalled.Output()).back(), "\x1b[0 q");
}

// The start-up page's last seven rows are blank: after Exit the page ends
// with its last written row, so the shell's prompt follows it.
TEST(HostProgram, TheLastPageEndsWithItsLastWrittenRow) {
  PtyTerminal terminal({}, {});
  StartAtMenu(terminal);
  ExitFromMenu(terminal);
  std::string output = terminal.Output();
  size_t page = output.rfind("\x1b[?1049l");
  ASSERT_NE(page, std::string::npos);
  std::string text = output.substr(page);
  EXPECT_NE(text.find("Alt-D Delete one Stored Polynomial"), std::string::npos);
  std::string last = "Mouse support almost working!  Look for it in later versions!\r\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

constexpr const char* kDown = "\x1bOB";

// A terminal that answers DECRQM 2026 gets each frame wrapped in
// synchronized output, the whole change inside; one that does not answer
// (tmux 3.3a) gets none.
TEST(HostProgram, FramesAreSynchronizedWhereTheTerminalKnowsIt) {
  for (bool known : {true, false}) {
    SCOPED_TRACE(known);
    PtyAnswers answers;
    answers.synchronizedOutput = known;
    PtyTerminal terminal({}, answers);
    StartAtMenu(terminal);
    size_t from = terminal.OutputSize();
    Type(terminal, kDown);
    std::string frame = terminal.Output().substr(from);
    ASSERT_NE(frame.find("Subtract [A - B]"), std::string::npos);
    const std::string begin = "\x1b[?2026h", end = "\x1b[?2026l";
    if (known) {
      EXPECT_EQ(frame.find(begin), 0u);
      EXPECT_EQ(frame.rfind(begin), 0u);
      ASSERT_GE(frame.size(), end.size());
      EXPECT_EQ(frame.substr(frame.size() - end.size()), end);
    } else {
      EXPECT_EQ(frame.find(begin), std::string::npos);
    }
    ExitFromMenu(terminal);
  }
}

// The write() calls to the terminal (strace -y names the descriptor's
// file) after the read of a key's last byte, until the next read.
int TerminalWritesAfter(const std::string& trace, const std::string& lastByte) {
  std::ifstream file(trace);
  std::string line;
  bool after = false;
  int writes = 0;
  while (std::getline(file, line)) {
    bool readsTerminal = line.find("read(0</dev/pts/") != std::string::npos;
    if (after && readsTerminal) {
      break;
    }
    if (readsTerminal && line.find(", \"" + lastByte + "\", 1)") != std::string::npos) {
      after = true;
    } else if (after && line.find("write(") != std::string::npos &&
               line.find("</dev/pts/") != std::string::npos) {
      ++writes;
    }
  }
  return writes;
}

// One Down in the main menu: its change (about 200 bytes, which ncurses
// sends in four pieces) reaches the terminal in one write.
TEST(HostProgram, OneKeysChangeLeavesInOneWrite) {
  const char* strace = "/usr/bin/strace";
  if (access(strace, X_OK) != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  std::string trace = testing::TempDir() + "olvar_writes." + std::to_string(getpid());
  PtyTerminal terminal({}, {});
  // LeakSanitizer cannot run under ptrace.
  terminal.Run(strace, "xterm-256color", {{"ASAN_OPTIONS", "detect_leaks=0"}},
               {"-f", "-y", "-e", "trace=read,write", "-o", trace, OLVAR_PROGRAM});
  ASSERT_NE(terminal.WaitFor("Olvar Functions"), std::string::npos);
  terminal.WaitQuiet(200);
  size_t from = terminal.OutputSize();
  terminal.Send(kDown);
  ASSERT_NE(terminal.WaitFor("Subtract [A - B]", from), std::string::npos);
  terminal.WaitQuiet(200);
  ExitFromMenu(terminal);
  EXPECT_EQ(TerminalWritesAfter(trace, "B"), 1);
  std::remove(trace.c_str());
}

// The text written after the terminal was given back (its last rmcup).
std::string AfterRestore(PtyTerminal& terminal) {
  std::string output = terminal.Output();
  size_t restored = output.rfind("\x1b[?1049l");
  return restored == std::string::npos ? "" : output.substr(restored);
}

// A script from a FIFO is checked as it plays: its bad second line ends the
// run with 2 after the first has played, and the place is said after the
// restore. A record that fails during the session (the file size limit, its
// signal ignored) is said after the restore too, and the code is 1.
TEST(HostProgram, ScriptAndRecordFaultsAreSaidAfterTheTerminalIsRestored) {
  std::string base = testing::TempDir() + "olvar_faults." + std::to_string(getpid());
  std::string fifo = base + ".fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    PtyTerminal terminal({}, {});
    terminal.Run(OLVAR_PROGRAM, "xterm-256color", {}, {"-s", fifo});
    int writer = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    std::string script = "e\n <Entr>\n";
    ASSERT_EQ(write(writer, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(writer);
    EXPECT_EQ(terminal.WaitExit(), 2);
    terminal.WaitQuiet(60);
    EXPECT_NE(terminal.Output().find("Manual Polynomial Entry"), std::string::npos);
    EXPECT_NE(AfterRestore(terminal).find("olvar: " + fifo + ":2:2: unknown key name <Entr>"),
              std::string::npos);
  }
  std::remove(fifo.c_str());
  std::string record = base + ".keys";
  std::string header = "# olvar " OLVAR_VERSION "\n";
  {
    // Filled so that the header reaches the file size limit, 512 bytes.
    std::ofstream filled(record, std::ios::binary);
    filled << std::string(512 - header.size(), '#');
  }
  PtyTerminal terminal({}, {});
  terminal.Run("/bin/sh", "xterm-256color", {},
               {"-c", "trap '' XFSZ && exec prlimit --fsize=512 \"$0\" \"$@\"", OLVAR_PROGRAM, "-w",
                record});
  ASSERT_NE(terminal.WaitFor("Olvar Functions"), std::string::npos);
  terminal.WaitQuiet(60);
  terminal.Send(kAltX);
  EXPECT_EQ(terminal.WaitExit(), 1);
  terminal.WaitQuiet(60);
  EXPECT_NE(AfterRestore(terminal).find("olvar: " + record + ": cannot record: File too large"),
            std::string::npos);
  std::remove(record.c_str());
}

}  // namespace
