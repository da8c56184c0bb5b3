// The console layer and keyboard of the emulated PC: two-call delivery of
// extended keys, the text window's cursor, wrapping and scrolling.
#include <gtest/gtest.h>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/dos/dos_file.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/mouse.h"
#include "pc/timer.h"
#include "support/session.h"

namespace {

// Drives the keyboard, text window, bell, tones and clock of the emulated PC and reads the effects
// back from screen rows, attributes, cursor positions and counters. SetUp starts a session without
// keys; a test that needs some calls StartSession again with its own. Keys leave the script only
// when the program polls or reads, and running out of them ends the session, which RunSession
// reports. Window, cursor and CurrentAttr are shared state, so the order of calls within a test
// matters. The last test checks that PcReset clears such state.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { StartSession(); }
};

TEST_F(ConsoleTest, ExtendedKeyComesAsZeroThenScanCode) {
  StartSession({kUpKey, CharKey('q')});
  EXPECT_EQ(ReadConsoleKey(), 0);
  // The scan code of the Up key is still to be delivered, so a key must count as waiting between
  // the two reads.
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadConsoleKey(), 0x48);
  EXPECT_EQ(ReadConsoleKey(), 'q');
  EXPECT_FALSE(KeyWaiting());
  // The script is used up, so this read ends the session instead of blocking.
  EXPECT_EQ(RunSession([] { ReadConsoleKey(); }).how, SessionEnd::How::ScriptEnded);
}

TEST_F(ConsoleTest, BiosServiceGivesBothCodesAtOnce) {
  StartSession({AltKey('X'), FunctionKey(5), CharKey('a')});
  PcKey alt = BiosReadKey();
  EXPECT_EQ(alt.ch, 0);
  EXPECT_EQ(alt.scan, 0x2D);
  EXPECT_EQ(BiosReadKey().scan, 0x3F);
  PcKey a = BiosReadKey();
  EXPECT_EQ(a.ch, 'a');
  // The script named only the character; CharKey supplied the scan code of its key.
  EXPECT_EQ(a.scan, 0x1E);
}

TEST_F(ConsoleTest, ScriptKeysArriveOnlyWhenTheKeyboardIsPolled) {
  StartSession({CharKey('a'), CharKey('b')});
  // KeyboardQueued only looks, while KeyWaiting polls and moves one key over: the queue goes from
  // 0 to 1 and the script from 2 keys to 1.
  EXPECT_EQ(KeyboardQueued(), 0);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(KeyboardQueued(), 1);
  EXPECT_EQ(ScriptKeysLeft(), 1);
}

TEST_F(ConsoleTest, BusyWaitingOnAnEmptyScriptEndsTheSession) {
  EXPECT_EQ(RunSession([] {
              while (!KeyWaiting()) {
              }
            }).how,
            SessionEnd::How::ScriptEnded);
}

TEST_F(ConsoleTest, UpperCaseOnlyChangesLetters) {
  EXPECT_EQ(UpperCase('a'), 'A');
  EXPECT_EQ(UpperCase('z'), 'Z');
  EXPECT_EQ(UpperCase('A'), 'A');
  // The brace is the code right after z, so it catches a range that is one too wide.
  EXPECT_EQ(UpperCase('{'), '{');
  EXPECT_EQ(UpperCase(static_cast<char>(0xE0)), static_cast<char>(0xE0));
}

TEST_F(ConsoleTest, WindowCursorIsRelativeToTheWindow) {
  SetWindow(11, 6, 20, 8);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 1);
  // Column 3 and row 2 of a window starting at 11, 6 are screen column 13 and row 7. After two
  // characters the cursor is at column 5 of the window, which is column 15 of the screen.
  PlaceCursor(3, 2);
  CurrentAttr = 0x1E;
  ConsoleWrite("ab");
  EXPECT_EQ(Trimmed(ScreenRow(7)), std::string(12, ' ') + "ab");
  EXPECT_EQ(ScreenAttr(13, 7), 0x1E);
  EXPECT_EQ(CursorColumn(), 5);
  EXPECT_EQ(ShownCursor().x, 15);
  EXPECT_EQ(ReadWindow().x2, 20);
}

TEST_F(ConsoleTest, OutputWrapsAndScrollsOnlyTheWindow) {
  ConsoleWrite("outside");
  // Five columns by two rows: 12345 fills row 6, 678 wraps to row 7, and the line end scrolls 678
  // up to row 6, leaving row 7 for the x.
  SetWindow(11, 6, 15, 7);
  CurrentAttr = 0x4F;
  ConsoleWriteLine("12345678");  // wraps after 5, line end scrolls
  ConsoleWrite("x");
  EXPECT_EQ(Trimmed(ScreenRow(6)), std::string(10, ' ') + "678");
  EXPECT_EQ(Trimmed(ScreenRow(7)), std::string(10, ' ') + "x");
  EXPECT_EQ(ScreenAttr(15, 7), 0x4F);  // the new row is blank in CurrentAttr
  EXPECT_EQ(Trimmed(ScreenRow(1)), "outside");
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorColumn(), 2);
}

TEST_F(ConsoleTest, BellCharacterRingsInsteadOfShowing) {
  ConsoleWriteLine("a\ab");
  // The bell takes no column, so a and b stand side by side.
  EXPECT_EQ(Trimmed(ScreenRow(1)), "ab");
  EXPECT_EQ(ScriptBellCount(), 1);
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(ConsoleTest, TextModeWithTheSmallFontKeeps25RowsAndResetsTheWindow) {
  SetWindow(5, 5, 10, 10);
  SetTextMode(3 | kFont8x8);
  EXPECT_EQ(ConsoleTextMode(), 3 | kFont8x8);
  // The window set above ended at row 10 and began at column 5; the mode change must widen it to
  // the full screen.
  EXPECT_EQ(ReadWindow().y2, 25);
  EXPECT_EQ(ReadWindow().x1, 1);
}

TEST_F(ConsoleTest, WaitsAndTonesUseTheVirtualClock) {
  WaitMs(1200);
  ToneOn(440);
  EXPECT_TRUE(ScriptToneSounding());
  ToneOff();
  // The exact value holds because the session's clock starts at 0 and the tone calls do not
  // advance it.
  EXPECT_EQ(ClockMs(), 1200u);
  EXPECT_EQ(ScriptToneCount(), 1);
  EXPECT_EQ(ScriptLastToneHz(), 440u);
}

}  // namespace

namespace {

// A session's leftovers in every device are gone after the reset.
TEST(PcResetTest, PutsEveryDeviceBackAsAtPowerOn) {
  StartSession();
  BiosSelectPage(2);
  CurrentAttr = 0x4E;
  // Pushed straight into the keyboard's queue, not through the script, so no poll is needed for it
  // to be there.
  KeyboardPush(CharKey('a'));
  MousePush({MouseAction::RightPress, 5, 6});
  GraphicsMode = true;
  DosFile file;
  DosWrite(file, "x");  // not open: a result is pending
  PcReset();
  EXPECT_EQ(BiosModeQuery().activePage, 0);
  EXPECT_EQ(CurrentAttr, 0x07);
  EXPECT_EQ(KeyboardQueued(), 0);
  EXPECT_FALSE(MouseEventWaiting());
  EXPECT_FALSE(GraphicsMode);
  // Zero shows that the result left by the failed write did not survive the reset.
  EXPECT_EQ(DosIoResult(), 0);
}

}  // namespace
