// The terminal host's key decoding, fed bytes through a pipe as a terminal
// of a given TERM would send them, and its colour mapping.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <ncurses.h>

#include "host/script/script_host.h"
#include "host/tty/tty_keys.h"
#include "host/tty/tty_modes.h"
#include "host/tty/tty_palette.h"
#include "host/tty/tty_query.h"
#include "host/tty/tty_view.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

namespace {

// An ncurses screen reading from a pipe and writing nowhere.
class PipeTerminal {
 public:
  explicit PipeTerminal(const char* term) {
    ScriptReset();  // the emulated PC's keyboard works under the scripted host
    if (pipe(fds_) != 0) {
      return;
    }
    in_ = fdopen(fds_[0], "r");
    out_ = fopen("/dev/null", "w");
    screen_ = newterm(term, out_, in_);
    if (screen_ == nullptr) {
      return;
    }
    set_term(screen_);
    noecho();
    TtyKeysInit(fds_[0]);
  }
  ~PipeTerminal() {
    if (screen_ != nullptr) {
      endwin();
      delscreen(screen_);
    }
    if (in_ != nullptr) {
      fclose(in_);
    }
    if (out_ != nullptr) {
      fclose(out_);
    }
    close(fds_[1]);
  }
  bool ok() const { return screen_ != nullptr; }
  FILE* out() const { return out_; }

  // Every key the bytes decode to (waiting out the escape delay).
  std::vector<PcKey> Decode(const std::string& bytes) {
    EXPECT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::vector<PcKey> keys;
    size_t before;
    do {
      before = keys.size();
      EXPECT_NE(TtyReadKeys(80, keys), TtyInput::HangUp);
    } while (keys.size() > before);
    return keys;
  }

  // The keys of bytes sent in two parts, the second after a pause.
  std::vector<PcKey> DecodeInParts(const std::string& first,
                                   const std::string& second,
                                   int pauseMs) {
    std::thread writer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
      EXPECT_EQ(write(fds_[1], second.data(), second.size()), static_cast<ssize_t>(second.size()));
    });
    std::vector<PcKey> keys = Decode(first);
    writer.join();
    std::vector<PcKey> rest = Decode("");
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
  }

  // The terminal's answer to the start-up query, then the modes started.
  void AnswerQuery(const std::string& answer) {
    EXPECT_EQ(write(fds_[1], answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
    TtyQueryTerminal(fds_[0], fileno(out_));
    TtyModesStart(out_);
  }

  void CloseWriter() {
    close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  SCREEN* screen_ = nullptr;
};

struct KeyCase {
  const char* bytes;
  uint8_t ch, scan;
};

std::string Show(const std::string& bytes) {
  std::string shown;
  for (unsigned char c : bytes) {
    shown += c < 32 || c > 126 ? "\\x" + std::to_string(c) : std::string(1, c);
  }
  return shown;
}

void ExpectKeys(PipeTerminal& terminal, const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    std::vector<PcKey> keys = terminal.Decode(c.bytes);
    ASSERT_EQ(keys.size(), 1u) << Show(c.bytes);
    EXPECT_EQ(keys[0].ch, c.ch) << Show(c.bytes);
    EXPECT_EQ(keys[0].scan, c.scan) << Show(c.bytes);
  }
}

TEST(HostKeys, XtermSequencesAndCharacters) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  ExpectKeys(terminal, {
                           {"a", 'a', 0x1E},
                           {"Q", 'Q', 0x10},
                           {"+", '+', 0x0D},
                           {"\r", 13, scan::Enter},
                           {"\t", 9, scan::Tab},
                           {"\x7f", 8, scan::Backspace},
                           {"\x08", 8, scan::Backspace},
                           {"\033", 27, scan::Esc},
                           {"\xce\xb1", 0xE0, 0},  // α
                           {"\xc3\xbc", 0x81, 0},  // ü, no letter with the eighth bit
                           {"\033x", 0, scan::AltX},
                           {"\033D", 0, scan::AltD},
                           {"\0331", 0, scan::Alt1},
                           {"\0330", 0, scan::Alt1 + 9},
                           {"\033-", 0, scan::AltMinus},
                           {"\033=", 0, scan::AltEquals},
                           {"\033OA", 0, scan::Up},
                           {"\033[B", 0, scan::Down},
                           {"\033OD", 0, scan::Left},
                           {"\033[5~", 0, scan::PgUp},
                           {"\033[6~", 0, scan::PgDn},
                           {"\033[2~", 0, scan::Ins},
                           {"\033[3~", 0, scan::Del},
                           {"\033[1~", 0, scan::Home},
                           {"\033[4~", 0, scan::End},
                           {"\033[7~", 0, scan::Home},
                           {"\033[8~", 0, scan::End},
                           {"\033[H", 0, scan::Home},
                           {"\033[F", 0, scan::End},
                           {"\033OH", 0, scan::Home},
                           {"\033OF", 0, scan::End},
                           {"\033[1;5D", 0, scan::CtrlLeft},
                           {"\033[1;5C", 0, scan::CtrlRight},
                           {"\033[1;5F", 0, scan::CtrlEnd},
                           {"\033[5;5~", 0, scan::CtrlPgUp},
                           {"\033[6;5~", 0, scan::CtrlPgDn},
                           {"\033OP", 0, scan::F1},
                           {"\033[15~", 0, scan::F5},
                           {"\033[21~", 0, scan::F10},
                           {"\033[1;2P", 0, scan::ShiftF1},
                           {"\033[15;5~", 0, scan::CtrlF1 + 4},
                           {"\033[15;3~", 0, scan::AltF1 + 4},
                           {"\033\033[15~", 0, scan::AltF1 + 4},
                       });
}

// A terminal that sets the eighth bit for Alt without UTF-8 sends Alt-H as
// the byte e8 alone, which no UTF-8 character is; the UTF-8 form (U+00E8)
// is è, a letter, on a terminal that was not found to be an xterm that
// sends 8-bit meta.
TEST(HostKeys, EightBitMetaBytesAreAltKeys) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  ExpectKeys(terminal, {
                           {"\xe8", 0, scan::AltH},
                           {"\xf8", 0, scan::AltX},
                           {"\xc3\xa8", 0x8A, 0},  // è
                           {"\xc3\xa9", 0x82, 0},  // é
                       });
  std::vector<PcKey> keys = terminal.Decode("\xe7g");  // Alt-G, then g
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].scan, scan::AltG);
  EXPECT_EQ(keys[1].ch, 'g');
}

// xterm itself, whose metaSendsEscape cannot be switched on (DECRQM: mode
// unknown), sends Alt-H as U+00E8 in UTF-8.
TEST(HostKeys, XtermThatKeepsEightBitMetaSendsAltKeysInUtf8) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  terminal.AnswerQuery("\x1bP>|XTerm(379)\x1b\\\x1b[?1036;0$y\x1b[?64;1c");
  ExpectKeys(terminal, {
                           {"\xc3\xa8", 0, scan::AltH},
                           {"\xc3\xb8", 0, scan::AltX},
                           {"\xc3\x84", 0, scan::AltD},  // Alt-Shift-D
                           {"\xe8", 0, scan::AltH},
                       });
  TtyModesEnd();
}

// SGR (1006) reports: button 0 press and its release (ignored), wheel up
// (64), a Shift click (the terminal's selection, ignored) and a button 2
// press. Keys part them: ncurses hands over only the last of reports that
// arrive in one burst.
TEST(HostKeys, MousePressesAndTheWheelGoToThePcMouse) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  ASSERT_TRUE(TtyModesStart(terminal.out()));
  MouseInstall(true);
  std::vector<PcKey> keys =
      terminal.Decode("\033[<0;5;3M\033[<0;5;3ma\033[<64;80;25Mb\033[<4;9;9Mc\033[<2;1;2Md");
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[3].ch, 'd');
  const struct {
    MouseAction action;
    uint8_t column, row;
  } expected[] = {{MouseAction::LeftPress, 5, 3},
                  {MouseAction::WheelUp, 80, 25},
                  {MouseAction::RightPress, 1, 2}};
  for (const auto& e : expected) {
    ASSERT_TRUE(MouseEventWaiting());
    MouseEvent event = MouseReadEvent();
    EXPECT_EQ(event.action, e.action);
    EXPECT_EQ(event.column, e.column);
    EXPECT_EQ(event.row, e.row);
  }
  EXPECT_FALSE(MouseEventWaiting());
  TtyModesEnd();
}

// Shift-Up and Shift-Down move the 24-row view and are no PC keys; the
// mouse then lands on the PC row under the pointer.
TEST(HostKeys, ShiftUpAndDownMoveTheViewAndAreNoKeys) {
  const struct {
    const char* term;
    const char *shiftUp, *shiftDown;
  } terminals[] = {{"xterm-256color", "\033[1;2A", "\033[1;2B"},
                   {"tmux-256color", "\033[1;2A", "\033[1;2B"},
                   {"rxvt-unicode-256color", "\033[a", "\033[b"}};
  for (const auto& t : terminals) {
    SCOPED_TRACE(t.term);
    PipeTerminal terminal(t.term);
    ASSERT_TRUE(terminal.ok());
    ASSERT_EQ(TtyViewTop({}, 24), 1);
    std::vector<PcKey> keys = terminal.Decode(std::string(t.shiftDown) + "a");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].ch, 'a');
    EXPECT_EQ(TtyViewShownTop(), 2);
    EXPECT_TRUE(terminal.Decode(t.shiftUp).empty());
    EXPECT_EQ(TtyViewShownTop(), 1);
  }
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(TtyModesStart(terminal.out()));
  MouseInstall(true);
  EXPECT_TRUE(terminal.Decode("\033[1;2B\033[<0;5;3M").empty());
  ASSERT_TRUE(MouseEventWaiting());
  EXPECT_EQ(MouseReadEvent().row, 4);
  TtyModesEnd();
}

// With bracketed paste on, a paste is one marker key among the keys and its
// text (UTF-8 as code page 437) waits for the reader that takes it; the
// sequence starting like a paste but no paste stays what it was.
TEST(HostKeys, APasteIsOneMarkerAndItsText) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  TtyWantBracketedPaste();
  terminal.AnswerQuery("");
  std::vector<PcKey> keys = terminal.Decode("a\033[200~x^2 + \xc3\xa9\t1\033[201~b");
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].ch, 'a');
  EXPECT_EQ(keys[1].ch, 0);
  EXPECT_EQ(keys[1].scan, scan::Paste);
  EXPECT_EQ(keys[2].ch, 'b');
  EXPECT_EQ(KeyboardPasteText(), "x^2 + \x82\t1");
  keys = terminal.Decode("\033[2~");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].scan, scan::Ins);
  TtyModesEnd();
}

TEST(HostKeys, TwoQuickEscapesAreTwoEscKeys) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  std::vector<PcKey> keys = terminal.Decode("\033\033");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].scan, scan::Esc);
  EXPECT_EQ(keys[1].scan, scan::Esc);
}

TEST(HostKeys, CharactersWithoutACodePageCodeAreDropped) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  std::vector<PcKey> keys = terminal.Decode(
      "\xe2\x82\xac"
      "b\xf0\x9f\x98\x80");  // € b 😀
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].ch, 'b');
}

TEST(HostKeys, KeysOfAQuickBurstKeepTheirOrder) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  std::vector<PcKey> keys = terminal.Decode("\033OB\033OBx\r");
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[1].scan, scan::Down);
  EXPECT_EQ(keys[2].ch, 'x');
  EXPECT_EQ(keys[3].ch, 13);
}

TEST(HostKeys, LinuxConsoleAndScreen) {
  {
    PipeTerminal terminal("linux");
    ASSERT_TRUE(terminal.ok());
    ExpectKeys(terminal, {{"\033[[A", 0, scan::F1},
                          {"\033[1~", 0, scan::Home},
                          {"\033[4~", 0, scan::End},
                          {"\033[1;5D", 0, scan::CtrlLeft}});
  }
  PipeTerminal terminal("screen");
  ASSERT_TRUE(terminal.ok());
  ExpectKeys(terminal, {{"\033[1~", 0, scan::Home},
                        {"\033[4~", 0, scan::End},
                        {"\033OH", 0, scan::Home},
                        {"\033[1;5C", 0, scan::CtrlRight}});
}

// rxvt's entries give their own modified keys (kDN5, kLFT5, ...) the key
// codes just above KEY_MAX; the codes the decoder takes for sequences an
// entry lacks (here the xterm function keys) must not be those, or Ctrl-Left
// would arrive as F3 or End, and F4 as Left.
TEST(HostKeys, RxvtModifiedKeysAndForeignFunctionKeysStayApart) {
  struct TerminalCases {
    const char* term;
    std::vector<KeyCase> cases;
  } terminals[] = {
      {"rxvt",
       {{"\033[11~", 0, scan::F1},
        {"\033OP", 0, scan::F1},
        {"\033OQ", 0, scan::F2},
        {"\033OR", 0, scan::F3},
        {"\033OS", 0, scan::F4},
        {"\033Od", 0, scan::CtrlLeft},
        {"\033Oc", 0, scan::CtrlRight},
        {"\033[D", 0, scan::Left},
        {"\033OD", 0, scan::Left},
        {"\033OB", 0, scan::Down},
        {"\033[7~", 0, scan::Home},
        {"\033[15~", 0, scan::F5}}},
      {"rxvt-unicode-256color",
       {{"\033Od", 0, scan::CtrlLeft},
        {"\033Oc", 0, scan::CtrlRight},
        {"\033[8^", 0, scan::CtrlEnd},
        {"\033[5^", 0, scan::CtrlPgUp},
        {"\033[6^", 0, scan::CtrlPgDn},
        {"\033[14~", 0, scan::F4},
        {"\033[8~", 0, scan::End},
        {"\033[A", 0, scan::Up},
        {"\033OP", 0, scan::F1}}},
  };
  for (const TerminalCases& t : terminals) {
    SCOPED_TRACE(t.term);
    PipeTerminal terminal(t.term);
    ASSERT_TRUE(terminal.ok());
    ExpectKeys(terminal, t.cases);
  }
}

std::string KeysShown(const std::vector<PcKey>& keys) {
  std::string shown;
  for (const PcKey& key : keys) {
    shown += key.ch != 0 ? Show(std::string(1, static_cast<char>(key.ch)))
                         : '[' + std::to_string(key.scan) + ']';
  }
  return shown;
}

// What a terminal sends unasked, or after the start-up query stopped
// waiting: every answer of that query, and other control sequences and
// strings that ncurses knows as no key.
const char* const kLateReports[] = {
    "\033[?62;4c",  // device attributes
    "\033[?64;1;2;4;6;9;15;18;21;22c",
    "\033[?2;0;1000;1000S",     // sixel geometry
    "\033P>|XTerm(379)\033\\",  // version
    "\033_Gi=31;OK\033\\",      // kitty's graphics answer
    "\033_Gi=31;EINVAL:Zero width/height not allowed\033\\",
    "\033]11;rgb:0000/0000/0000\a",  // other strings
    "\033]10;rgb:ffff/ffff/ffff\033\\",
    "\033P1$r0m\033\\",
    "\033^note\033\\",
    "\033[>41;379;0c",  // other sequences
    "\033[?1036;1$y",
    "\033[200~",
    "\033[8;25;80t",
};

TEST(HostKeys, LateTerminalAnswersAreDroppedWhole) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  for (const char* report : kLateReports) {
    SCOPED_TRACE(Show(report));
    EXPECT_EQ(KeysShown(terminal.Decode(report)), "");
    std::string typed = std::string("a") + report + "\033x" + report + report + "\033OBc\r";
    EXPECT_EQ(KeysShown(terminal.Decode(typed)), "a[45][80]c\\x13");  // a Alt-X Down c Enter
  }
}

// A slow link may part an answer; its start is no typed key, so what comes
// before the rest (or instead of it) is dropped too.
TEST(HostKeys, AnAnswerInPartsIsDroppedWhole) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  struct Parts {
    const char *first, *second;
  } cases[] = {
      {"a\033[?6", "2;4cb"},
      {"a\033P>|XTe", "rm(379)\033\\b"},
      {"a\033_Gi=31;OK\033", "\\b"},
  };
  for (const Parts& c : cases) {
    SCOPED_TRACE(Show(c.first));
    EXPECT_EQ(KeysShown(terminal.DecodeInParts(c.first, c.second, 50)), "ab");
  }
  EXPECT_EQ(KeysShown(terminal.Decode("a\033[?62;4")), "a");
  EXPECT_EQ(KeysShown(terminal.Decode("\033_Gi=31;O")), "");
}

// The starts of reports are Alt keys too: alone, and with keys that make
// no report of them, even when a slow link brings them at once.
TEST(HostKeys, AltKeysThatStartReportsStayKeys) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  ExpectKeys(terminal, {
                           {"\033P", 0, scan::AltP},
                           {"\033p", 0, scan::AltP},
                           {"\033[", '[', CharKey('[').scan},
                           {"\033]", ']', CharKey(']').scan},
                           {"\033_", '_', CharKey('_').scan},
                           {"\033^", '^', CharKey('^').scan},
                       });
  const struct {
    const char* bytes;
    const char* keys;
  } bursts[] = {
      {"\033Px", "[25]x"},  // Alt-P, x
      {"\033P1\r", "[25]1\\x13"}, {"\033Pab\033x", "[25]ab[45]"}, {"\033[x", "[x"},
      {"\033[\033OB", "[[80]"},   {"\033[1\r", "[1\\x13"},        {"\033]0", "]0"},
      {"\033_x", "_x"},
  };
  for (const auto& b : bursts) {
    EXPECT_EQ(KeysShown(terminal.Decode(b.bytes)), b.keys) << Show(b.bytes);
  }
}

TEST(HostKeys, EndOfInputIsAHangUp) {
  PipeTerminal terminal("xterm-256color");
  ASSERT_TRUE(terminal.ok());
  terminal.CloseWriter();
  std::vector<PcKey> keys;
  EXPECT_EQ(TtyReadKeys(-1, keys), TtyInput::HangUp);
}

TEST(HostPalette, PcColoursOnTerminalColours) {
  struct Case {
    uint8_t pc;
    int colours, expected;
  } cases[] = {
      {0, 256, 16}, {1, 256, 19}, {4, 256, 124}, {7, 256, 248}, {15, 256, 231},
      {1, 16, 4},   {4, 16, 1},   {6, 16, 3},    {3, 16, 6},    {14, 16, 11},
      {9, 16, 12},  {12, 8, 1},   {7, 8, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalColour(c.pc, c.colours), c.expected) << int(c.pc) << " of " << c.colours;
  }
}

// Without colours the menu's bar, item text, marked letters and window, and
// the file dialog's fields and box, still look different from each other.
TEST(HostPalette, WithoutColoursTheScreensDistinctionsStay) {
  struct Case {
    uint8_t attr;
    bool reverse, bold;
  } cases[] = {
      {0x1C, true, true},    // the menu bar
      {0x1E, false, false},  // an item's text
      {0x1F, false, true},   // a marked letter, the dialog's box
      {0x5F, false, true},   // the window, the screen
      {0x4B, true, true},    // a file dialog field
      {0x07, false, false}, {0x0A, false, true},
  };
  for (const Case& c : cases) {
    MonoLook look = MonoLookOf(c.attr);
    EXPECT_EQ(look.reverse, c.reverse) << std::hex << int(c.attr);
    EXPECT_EQ(look.bold, c.bold) << std::hex << int(c.attr);
  }
}

}  // namespace
