// The key notation of scripts: a table of good and bad scripts, every name
// of the table through the PC and the recorder and back, the keys that
// Alt-V's drain takes left out of the record, and the hand-over at waits
// that keeps a script's keys from being drained.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "host/script/script_notation.h"
#include "host/script/script_record.h"
#include "pc/console.h"
#include "pc/input_event.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "support/param_name.h"
#include "support/shell_session.h"

namespace {

// Checks that script text and input events translate into each other. Two tables feed
// ParseScriptText good scripts, compared event by event, and bad ones, compared by position and
// message. The recorder tests push events into the emulated PC, take them through its own read
// calls and look at the file that recording leaves. That file is read only after FinishRecording.
// The last test plays a script against the whole program.
InputEvent Key(PcKey key) {
  return {InputEvent::Kind::Key, key, {}};
}
// The cast gives CharKey a code of 0 to 255 even where char is signed.
InputEvent Char(char c) {
  return Key(CharKey(static_cast<uint8_t>(c)));
}
InputEvent Mouse(MouseAction action, uint8_t column, uint8_t row) {
  return {InputEvent::Kind::Mouse, {}, {action, column, row}};
}
const InputEvent kBreak{InputEvent::Kind::Break, {}, {}};

// Joins the notation of the events with blanks, so that a failed comparison prints key names a
// reader can follow.
std::string Spelled(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& event : events) {
    text += InputNotation(event) + " ";
  }
  return text;
}

struct GoodScript {
  const char* name;
  const char* text;
  std::vector<InputEvent> events;
};

// Blanks, line ends and comments yield no events, and the unclosed <Entr behind the # is no error.
// The bytes C3 A9 are é, code 0x82, and E2 94 82 are the vertical box line, code 0xB3. Scan code
// 3B is F1, so the raw form must equal FunctionKey(1).
const GoodScript kGoodScripts[] = {
    {"Characters", "ex1-.", {Char('e'), Char('x'), Char('1'), Char('-'), Char('.')}},
    {"NamesInAnyCase",
     "<Enter><esc><TAB><bs>",
     {Key(kEnterKey), Key(kEscKey), Key(kTabKey), Key(kBackspaceKey)}},
    {"BlanksAndComments",
     "a b\t c  # a comment <Entr\n\n  d",
     {Char('a'), Char('b'), Char('c'), Char('d')}},
    {"CodePage437Letter", "\xC3\xA9\xE2\x94\x82", {Key(CharKey(0x82)), Key(CharKey(0xB3))}},
    {"AltLetters", "<A-x><A-X><a-p>", {Key(AltKey('X')), Key(AltKey('X')), Key(AltKey('P'))}},
    {"FunctionKeys",
     "<F10><S-F1><C-F10><A-F5>",
     {Key(FunctionKey(10)), Key(ShiftFunctionKey(1)), Key(CtrlFunctionKey(10)),
      Key(AltFunctionKey(5))}},
    {"CursorKeys",
     "<PgDn><C-Left><Home><Del>",
     {Key(kPgDnKey), Key(kCtrlLeftKey), Key(kHomeKey), Key(kDelKey)}},
    {"RawForms",
     "<char:E0><scan:3B><CHAR:7f>",
     {Key({0xE0, 0}), Key(FunctionKey(1)), Key(CharKey(0x7F))}},
    {"BreakKeys", "<Break><C-c><C-Break>", {kBreak, Key(kCtrlCKey), Key(kCtrlBreakKey)}},
    {"Mouse",
     "<Click:1,1><RightClick:80,25><wheelup:5,6><WheelDown:7,8>",
     {Mouse(MouseAction::LeftPress, 1, 1), Mouse(MouseAction::RightPress, 80, 25),
      Mouse(MouseAction::WheelUp, 5, 6), Mouse(MouseAction::WheelDown, 7, 8)}},
    {"Literals", "<lt><Hash><Space>", {Char('<'), Char('#'), Char(' ')}},
    {"LineEndsOfEitherKind", "1\r\n<Enter>\r\n2", {Char('1'), Key(kEnterKey), Char('2')}},
};

class GoodScriptTest : public testing::TestWithParam<GoodScript> {};

TEST_P(GoodScriptTest, ParsesToItsKeys) {
  std::vector<InputEvent> events;
  ScriptError error;
  ASSERT_TRUE(ParseScriptText(GetParam().text, events, error)) << error.message;
  // The spelled forms go first for their readable message; the comparison of the events themselves
  // then catches a difference that the notation would not show.
  EXPECT_EQ(Spelled(events), Spelled(GetParam().events));
  EXPECT_TRUE(events == GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Notation, GoodScriptTest, testing::ValuesIn(kGoodScripts), ParamName());

struct BadScript {
  const char* name;
  const char* text;
  const char* where;  // LINE:COLUMN: message
};

// Columns count characters, not bytes: é takes two bytes, yet the <Entr> behind it starts at
// column 2. A bad name is reported at its opening bracket, and it must close on its own line, so a
// > on the next line does not help.
const BadScript kBadScripts[] = {
    {"UnknownName", "<Entr>", "1:1: unknown key name <Entr>"},
    {"UnknownNameLater", "ab\n\xC3\xA9<Entr>", "2:2: unknown key name <Entr>"},
    {"Unclosed", "ab\n  cd <Ent", "2:6: unclosed key name <Ent"},
    {"UnclosedBeforeLineEnd", "<Enter\n>", "1:1: unclosed key name <Enter"},
    {"InvalidUtf8", "x\xFFy", "1:2: invalid UTF-8"},
    {"OverlongUtf8", "\xC0\x80", "1:1: invalid UTF-8"},
    {"CutUtf8", "ab\xC3", "1:3: invalid UTF-8"},
    {"OutsideCodePage", "x\xE4\xB8\xAD",
     "1:2: character \xE4\xB8\xAD (U+4E2D) is not in code page 437"},
    {"ControlCharacter", "\x01", "1:1: character U+0001 is not in code page 437"},
    {"ClickOffThePage", "<Click:81,1>", "1:1: unknown key name <Click:81,1>"},
    {"ClickWithoutRow", "<Click:3>", "1:1: unknown key name <Click:3>"},
    {"RawByteTooLong", "<char:1FF>", "1:1: unknown key name <char:1FF>"},
    {"EmptyName", "<>", "1:1: unknown key name <>"},
    // A name is held to its first 64 bytes, whatever the length of the line.
    {"LongName", "<xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx>",
     "1:1: unknown key name <xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...>"},
};

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, IsRefusedWhereItGoesWrong) {
  std::vector<InputEvent> events;
  ScriptError error;
  ASSERT_FALSE(ParseScriptText(GetParam().text, events, error));
  // Line, column and message are joined into the form of the table, so one comparison checks all
  // three: 2, 6 and the message give "2:6: unclosed key name <Ent".
  EXPECT_EQ(std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message,
            GetParam().where);
}

INSTANTIATE_TEST_SUITE_P(Notation, BadScriptTest, testing::ValuesIn(kBadScripts), ParamName());

class RecorderTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkstemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/olvar-record-XXXXXX";
    int fd = mkstemp(pattern);
    // Only the unique name is needed here; StartRecording is given the path, not the descriptor.
    close(fd);
    path_ = pattern;
    ScriptReset();
    ASSERT_TRUE(StartRecording(path_, "# olvar test"));
  }
  // Also runs when an ASSERT stopped the test before Record(), so the recording is finished here
  // too, before its file is removed. After Record() this is a second FinishRecording.
  void TearDown() override {
    FinishRecording();
    std::remove(path_.c_str());
  }

  // Finishes the recording before reading, so a test calls this once, after the last key it wants
  // in the text.
  std::string Record() {
    FinishRecording();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string path_;
};

// Each event handed to the PC and taken there as the system takes it.
void TakeThroughThePc(const std::vector<InputEvent>& events) {
  // Each event is taken before the next is pushed, so a read cannot meet a key or click left over
  // from an earlier one.
  for (const InputEvent& event : events) {
    ScriptPushInput(event);
    switch (event.kind) {
      case InputEvent::Kind::Key:
        BiosReadKey();
        break;
      case InputEvent::Kind::Mouse:
        // A failed ASSERT leaves only this helper; the calling test goes on and fails again when
        // it compares the events.
        ASSERT_TRUE(WaitForKeyOrMouse());
        MouseReadEvent();
        break;
      case InputEvent::Kind::Break:
        ASSERT_TRUE(KeyboardBreakCheck());
        break;
    }
  }
}

TEST_F(RecorderTest, EveryNameComesBackAsItsKey) {
  std::string script;
  // The names come from the table itself, so a name added there is covered without a change here.
  for (const std::string& name : KeyNames()) {
    script += "<" + name + ">";
  }
  char raw[32];
  for (int byte = 0; byte < 256; ++byte) {
    // Byte 10 gives "<char:0A><scan:0A>": 18 characters and the terminator, which fit in the 32 of
    // raw.
    std::snprintf(raw, sizeof raw, "<char:%02X><scan:%02X>", byte, byte);
    script += raw;
  }
  script += "<Break><Click:1,1><RightClick:80,25><WheelUp:40,12><WheelDown:3,4>";
  std::vector<InputEvent> played;
  ScriptError error;
  ASSERT_TRUE(ParseScriptText(script, played, error)) << error.message;
  TakeThroughThePc(played);

  std::string record = Record();
  // The + 1 keeps the line end in the compared part. Without any line end, npos + 1 wraps to 0 and
  // the empty string fails the check.
  ASSERT_EQ(record.substr(0, record.find('\n') + 1), "# olvar test\n");
  std::vector<InputEvent> replayed;
  // The whole record can be parsed as it is, because its first line starts with # and counts as a
  // comment.
  ASSERT_TRUE(ParseScriptText(record, replayed, error)) << error.message;
  EXPECT_EQ(Spelled(replayed), Spelled(played));
  EXPECT_TRUE(replayed == played);
  // The recorder breaks the line after Enter; the parser skips that line end, so the replay gains
  // no key.
  EXPECT_NE(record.find("<Enter>\n"), std::string::npos);
}

TEST_F(RecorderTest, KeysDrainedUnreadAreLeftOut) {
  // The two reads below take Alt-V and a, the drain takes b, and c is pushed only afterwards. The
  // record must therefore hold <A-v>, a and c, closed by a line end though no Enter was pressed.
  ScriptPushKeys({AltKey('V'), CharKey('a'), CharKey('b')});
  BiosReadKey();
  BiosReadKey();
  while (KeyWaiting()) {  // the view's drain
    ReadConsoleKey();
  }
  ScriptPushKey(CharKey('c'));
  BiosReadKey();
  EXPECT_EQ(Record(), "# olvar test\n<A-v>ac\n");
}

// A script's keys after Alt-V wait for the program instead of being drained:
// Alt-X after the key that ends the view still ends the session.
TEST(ScriptHandOver, KeysAfterAltVAreNotDrained) {
  Script script;
  // The blanks only separate the names; the key that ends the view has to be spelled <Space>.
  script.Keys("<A-v> <Space> <A-x>");
  StartSession(script.keys);
  ScriptHandOverOnWait(true);
  SessionEnd end = RunSession([] { RunOlvar(); });
  // Returned means that RunOlvar came back by itself. Had Alt-X been drained, the script would
  // have run out and the session would not have ended this way.
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
}

}  // namespace
