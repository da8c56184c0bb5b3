// The mouse of the emulated PC: pop-up menus, message boxes, key waits and
// the file path dialog take clicks and the wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/console.h"
#include "pc/mouse.h"
#include "pc/timer.h"
#include "support/mouse_steps.h"
#include "support/session.h"
#include "tui/menu.h"
#include "tui/message.h"
#include "tui/path_dialog.h"
#include "tui/screen.h"

namespace {

// Feeds mouse events and keys to menus, message boxes and the file path dialog from one ordered
// script, and checks that clicks and the wheel act as the matching keys would. Each scenario
// starts a fresh session, prepares the screen, queues its steps and only then runs the code that
// waits for input. How the session ended tells whether that code returned or was still waiting
// when the steps ran out.
constexpr uint8_t kText = 0x1E, kMark = 0x1F;
constexpr int kSlot = 4;

// The starting values differ from the results the click cases expect, so a result the menu failed
// to set would show up.
struct MenuResult {
  SessionEnd end;
  char key = '?';
  uint8_t scan = '?';
  uint8_t choice = 99;
};

// "Polynomial A" at (1, 1): columns 1 to 27, rows 1 to 7, items on rows 4 to 6.
MenuResult OpenSourceMenu(const std::vector<Step>& steps) {
  // The session and the menu table are set up before the items are added, and the steps are queued
  // last, just before the menu runs.
  StartSession();
  InitScreen();
  InitMenus();
  Menus[kSlot].Title = "Polynomial A";
  AddMenuItem(kSlot, "Manual Polynomial Entry", "M", kText, kMark, "M");
  AddMenuItem(kSlot, "Recall from Memory", "R", kText, kMark, "R");
  // The 12 blanks put the second mark over the R of Result, the 14th letter. R is also item 2's
  // hot letter.
  AddMenuItem(kSlot, "Use Previous Result", "U            R", kText, kMark, "UR");
  PushSteps(steps);
  MenuResult result;
  // PopUpMenu writes its three results through references into the struct, so they can be read
  // after the session ends.
  result.end = RunSession([&] { PopUpMenu(kSlot, 1, 1, result.key, result.scan, result.choice); });
  FreeMenu(kSlot);
  return result;
}

TEST(MouseMenu, ClicksAndTheWheelStandForKeys) {
  // Item n is on row n + 3, so a click on row 5 chooses 2. Column 26 is a blank just inside the
  // frame at column 27 and still counts as the item's row. Row 8 is the first one below the box.
  // In the last case the five clicks leave the bar on item 1, and Down and Enter then choose 2.
  const struct {
    const char* name;
    std::vector<Step> steps;
    uint8_t choice;
  } cases[] = {
      {"a click on an item chooses it", {Left(5, 5)}, 2},
      {"anywhere on the item's row inside the frame", {Left(26, 6)}, 3},
      {"the wheel moves the bar", {kWheelDown, kWheelDown, kEnterKey}, 3},
      {"and wraps as Up does", {kWheelUp, kEnterKey}, 3},
      {"outside the box is Esc", {Left(40, 10)}, 0},
      {"below the box is Esc", {Left(5, 8)}, 0},
      {"the right button is Esc", {Right(5, 5)}, 0},
      {"the frame, the title and the empty row do nothing",
       {Left(1, 4), Left(27, 5), Left(10, 2), Left(10, 3), Left(10, 7), kDownKey, kEnterKey},
       2},
  };
  for (const auto& c : cases) {
    MenuResult r = OpenSourceMenu(c.steps);
    EXPECT_EQ(r.end.how, SessionEnd::How::Returned) << c.name;
    EXPECT_EQ(r.choice, c.choice) << c.name;
    EXPECT_EQ(r.key, ' ') << c.name;
    EXPECT_EQ(r.scan, ' ') << c.name;
  }
}

TEST(MouseMenu, AClickFromBeforeTheMenuOpenedIsForgotten) {
  StartSession();
  MousePush(Left(5, 5));
  EXPECT_TRUE(MouseEventWaiting());
  MenuResult r = OpenSourceMenu({kEnterKey});
  // The earlier click at (5, 5) would have chosen item 2; a choice of 1 means Enter found the bar
  // on the first item.
  EXPECT_EQ(r.choice, 1);
  EXPECT_FALSE(MouseEventWaiting());
}

TEST(MouseMenu, WithoutAMouseDriverTheVectorIsEmpty) {
  StartSession();
  EXPECT_NE(InterruptVector(kMouseInterrupt), 0u);
  // Removing the driver clears the interrupt vector, makes the reset answer 0, and causes later
  // events to be dropped instead of queued.
  MouseInstall(false);
  EXPECT_EQ(InterruptVector(kMouseInterrupt), 0u);
  EXPECT_EQ(MouseReset(), 0);
  MousePush(Left(5, 5));
  EXPECT_FALSE(MouseEventWaiting());
}

TEST(MouseWaits, AClickClosesAMessageBoxTheWheelDoesNot) {
  StartSession();
  InitScreen();
  PushSteps({kWheelDown});
  // The wheel step is used up without closing the box, so the script ends with the message still
  // on row 24.
  EXPECT_EQ(RunSession([] { ShowMessage("Hello"); }).how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(24).find("Hello"), std::string::npos);

  StartSession();
  InitScreen();
  PushSteps({kWheelDown, Right(1, 1), PcKey{'z', 0}});
  EXPECT_EQ(RunSession([] { ShowMessage("Hello"); }).how, SessionEnd::How::Returned);
  EXPECT_EQ(ScreenRow(24).find("Hello"), std::string::npos);
  // The unread key may sit in the keyboard queue or still be in the script, so the two counts are
  // added.
  EXPECT_EQ(KeyboardQueued() + ScriptKeysLeft(), 1) << "the key after the click is left";
}

// Field 1 (drive) is columns 30-31 of row 11, 2 (path) 30-70 of row 12, 3 (name) 30-37 of
// row 13, 4 (extension) 42-44 of row 13.
TEST(MousePathDialog, AClickOnAFieldMovesTheEditorThere) {
  // The editor begins in the drive field, which is why d changes C to D once the ignored clicks
  // have passed. Typing replaces the letter under the cursor: p turns Olvar into Plvar, and o at
  // column 43, the extension's second cell, turns Dat into Dot. PgDn finishes the dialog.
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::string path;
  } cases[] = {
      {"click on the name, type over it",
       {Left(30, 13), PcKey{'p', 0}, kPgDnKey},
       "C:\\Work\\Plvar.Dat"},
      {"click into the extension at its second cell",
       {Left(43, 13), PcKey{'o', 0}, kPgDnKey},
       "C:\\Work\\Olvar.Dot"},
      {"labels, brackets and the box do nothing; the wheel neither",
       {Left(20, 13), Left(29, 13), Left(16, 12), kWheelDown, PcKey{'d', 0}, kPgDnKey},
       "D:\\Work\\Olvar.Dat"},
  };
  for (const auto& c : cases) {
    StartSession();
    InitScreen();
    PushSteps(c.steps);
    // The path is both input and result. The directory goes in as WORK and comes back as Work.
    std::string path = "C:\\WORK\\Olvar.Dat";
    EXPECT_EQ(RunSession([&] { AskFilePath(path); }).how, SessionEnd::How::Returned) << c.name;
    EXPECT_EQ(path, c.path) << c.name;
  }
}

}  // namespace
