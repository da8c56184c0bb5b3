/*
 * Start-up: the subsystems start in a fixed order, the shell sets its
 * colours and writes the start-up screen on page 0, and the command loop
 * runs until Exit or Alt-X. Nothing is freed or saved at the end; the screen
 * keeps its contents.
 */
#include "shell/startup.h"

#include "pc/console.h"
#include "pc/keyboard.h"
#include "shell/colours.h"
#include "shell/command_loop.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "tui/fields.h"
#include "tui/menu.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// The screen's own text, whatever the program's version (olvar --version).
constexpr char kBanner[] = "Olvar Application Program Version 1.1";
constexpr char kCredit[] = "Polynomials with complex coefficients for the terminal";

constexpr char kMouseNote[] = "Mouse support almost working!  Look for it in later versions!";

void SetShellColours() {
  CurrentAttr = ScreenColour;
}

}  // namespace

void InitSubsystems() {
  // Run-time, console and printer: the printer opens at its first line; full numeric fields
  // ring the bell for the whole run (the workspace's BeepOn).
  // Screen layer.
  InitScreen();
  ReadCursor();
  // Pop-up menus.
  InitScreen();
  InitMenus();
  // The graphics library and plotting start from their settings' initial values, constants.
  // Field editor, then file path dialog.
  InitScreen();
  InitScreen();
  // DOS error reporting keeps nothing to set up.
}

void WriteStartScreen(bool extendedMode) {
  WriteCentred(kBanner, 1, 1, 80, KeyColour, KeyColour);
  WriteCentred(kCredit, 1, 2, 80, KeyColour, KeyColour);
  WriteKeyList(1, kMouseNote, extendedMode);
}

int RunOlvar(const RunOptions& options) {
  Workspace workspace(options);
  return RunOlvar(workspace);
}

int RunOlvar(Workspace& workspace) {
  InitSubsystems();
  SetShellColours();
  SetCursorNormal();
  ShowCursor();
  InitScreen();
  InitMenus();
  ClearPage(0, CurrentAttr);
  MoveCursor(1, 1);
  SetDefaultDataPath(workspace);
  WriteStartScreen(workspace.ExtendedMode);
  CommandLoop(workspace);
  SetCursorNormal();
  ShowCursor();
  return 0;
}
