// CheckIo and the error box: the table's words, the fallback text, the
// bell, the blanked screen, and the pending result taken only once.
#include <gtest/gtest.h>

#include "pc/console.h"
#include "pc/dos/dos_file.h"
#include "support/scratch_directory.h"
#include "support/session.h"
#include "tui/dos_errors.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

using DosErrorsTest = ScratchDirectoryTest;

// Judges characters alone: a row of blanks counts as empty whatever its attributes.
bool ScreenIsBlank() {
  for (int y = 1; y <= 25; ++y) {
    if (!Trimmed(ScreenRow(y)).empty()) {
      return false;
    }
  }
  return true;
}

TEST_F(DosErrorsTest, SuccessShowsNothing) {
  StartSession();
  InitScreen();
  WriteLine("listing");
  DosFile file;
  DosRewrite(file, "C:\\New.Dat");
  // Starts nonzero so that the 0 expected below has to come from CheckIo.
  uint16_t code = 1;
  EXPECT_EQ(RunSession([&] { code = CheckIo(); }).how, SessionEnd::How::Returned);
  DosClose(file);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ScriptBellCount(), 0);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "listing");
}

// The first half runs out of keys to inspect the box while it is up; the second supplies one key
// to see what remains after it closes.
TEST_F(DosErrorsTest, MissingFileRingsAndNamesItOnABlankScreen) {
  StartSession();
  InitScreen();
  WriteLine("listing");
  DosFile file;
  DosReset(file, "C:\\Missing.Dat");
  // Without a key the box stays up: the session ends inside it.
  EXPECT_EQ(RunSession([] { CheckIo(); }).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(ScriptBellCount(), 1);
  EXPECT_NE(ScreenRow(24).find("File not Found"), std::string::npos) << ScreenText();
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");

  StartSession({{'x', 0x2D}});
  InitScreen();
  WriteLine("listing");
  // The first CheckIo already took the earlier result, so the failed open is repeated to leave a
  // new one pending.
  DosReset(file, "C:\\Missing.Dat");
  uint16_t code = 0;
  EXPECT_EQ(RunSession([&] { code = CheckIo(); }).how, SessionEnd::How::Returned);
  EXPECT_EQ(code, 2);
  // The listing does not come back when the box closes; the screen stays blank.
  EXPECT_TRUE(ScreenIsBlank()) << ScreenText();

  // Taking the result cleared it.
  EXPECT_EQ(CheckIo(), 0);
}

// The fallback pads the code to at least three places after two spaces: 7 gets four spaces in
// front, 151 and 1000 get two. Codes 151 and 153 lie between table entries yet have no text of
// their own.
TEST(DosErrorTextTest, TableAndFallback) {
  const struct {
    uint16_t code;
    const char* text;
  } cases[] = {
      {2, "File not Found"},
      {3, "Path not Found"},
      {5, "File Access Denied"},
      {15, "Invalid Drive Number"},
      {101, "Disk Write Error"},
      {150, "Disk is Write-Protected"},
      {155, "Bad drive request structure length"},
      {160, "Device Write Fault"},
      {162, "Hardware Failure"},
      {7, "Unknown Dos I/O Error:    7"},
      {151, "Unknown Dos I/O Error:  151"},
      {153, "Unknown Dos I/O Error:  153"},
      {200, "Unknown Dos I/O Error:  200"},
      {1000, "Unknown Dos I/O Error:  1000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IoErrorText(c.code), c.text) << c.code;
  }
}

TEST(ErrorBoxTest, BoxGeometryOfTheMessageBoxAndCursorBack) {
  StartSession({kEnterKey});
  InitScreen();
  PlaceCursor(5, 7);
  // Place and attribute are set to distinctive values, so that a box which failed to restore them
  // would show.
  CurrentAttr = 0x17;
  const std::string message = "Unknown Dos I/O Error:  200";  // 27 characters
  std::string row23, row24;
  uint8_t attr = 0;
  RunSession([&] { ShowErrorBox(message); });
  // Restored afterwards: blank, cursor and attribute back.
  EXPECT_EQ(CurrentAttr, 0x17);
  EXPECT_EQ(CursorColumn(), 5);
  EXPECT_EQ(CursorRow(), 7);
  EXPECT_FALSE(ShownCursor().hidden);

  // With no key scripted the session ends inside the box, leaving its frame and hidden cursor to
  // be read.
  StartSession({});
  InitScreen();
  RunSession([&] { ShowErrorBox(message); });
  row23 = ScreenRow(23);
  row24 = ScreenRow(24);
  attr = ScreenAttr(24, 24);
  // X = 40 - 13 = 27: the box spans columns 24 to 55, the text starts at 27.
  EXPECT_EQ(static_cast<uint8_t>(row23[23]), 0xC9);
  EXPECT_EQ(static_cast<uint8_t>(row23[54]), 0xBB);
  EXPECT_EQ(row24.substr(26, 27), message);
  // A range is accepted rather than one fixed attribute.
  EXPECT_GE(attr, 1);
  EXPECT_LE(attr, 14);
  EXPECT_TRUE(ShownCursor().hidden);
}

}  // namespace
