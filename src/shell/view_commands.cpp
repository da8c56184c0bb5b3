/*
 * Commands that change how results are presented: the help screen, viewing
 * the screen without the menu, the printer switch, the display order and
 * clearing the screen. The help screen saves the whole 80 x 25 screen in a
 * heap buffer of its own while it is shown.
 */
#include <memory>

#include "pc/console.h"
#include "present/display.h"
#include "shell/colours.h"
#include "shell/commands.h"
#include "shell/poly_commands.h"
#include "shell/shared_steps.h"
#include "tui/screen.h"

namespace {

struct HelpLine {
  uint8_t row;
  const char* text;
};

constexpr HelpLine HelpLines[] = {
    {4, "Alt-D Delete one Stored Polynomial"},
    {5, "Alt-G Graph Complex Polynomial to Screen"},
    {6, "Alt-H Display Help Screen"},
    {7, "Alt-P Toggle Print Output"},
    {8, "Alt-V View Screen"},
    {9, "Alt-X Exit"},
    {11, "   F3 Delete All Stored Polynomials"},
    {12, "   F4 Delete All Stored Roots"},
    {13, "   F5 Save Polynomial to File"},
    {14, "   F6 Save Roots to File"},
    {15, "   F7 Read Polynomial from File"},
    {16, "   F8 Read Roots from File"},
    {18, "Enter two zeros to end any polynomial entry."},
};

}  // namespace

void HelpCommand() {
  auto HelpSaveArea = std::make_unique<uint8_t[]>(kBlockBufferBytes);
  SaveAndClearBlock(HelpSaveArea.get(), 1, 1, 80, 25, KeyColour);
  DrawFrame('D', 'S', 1, 1, 80, 25, ItemColour);
  WriteCentred(" Olvar Help Screen ", 2, 2, 78, KeyColour, ItemColour);
  CurrentAttr = KeyColour;
  for (const HelpLine& line : HelpLines) {
    MoveCursor(4, line.row);
    WriteLine(line.text);
  }
  CurrentAttr = ScreenColour;
  WaitForKey();
  RestoreBlock(HelpSaveArea.get(), 1, 1, 80, 25);
}

// The key (or click) that ends the view and everything typed ahead of it are consumed.
void ViewScreenCommand() {
  WaitForKey();
  while (KeyWaiting()) {
    ReadConsoleKey();
  }
}

void TogglePrintingCommand() {
  WriteLine("");
  PrintingOn = !PrintingOn;
  WriteLine(PrintingOn ? "Printing Toggled ON." : "Printing Toggled OFF.");
}

// The line names the setting that follows.
void ToggleDisplayOrderCommand() {
  WriteLine("");
  WriteLine(IncreasingOrder ? "Display in Increasing Order = FALSE."
                            : "Display in Increasing Order = TRUE.");
  IncreasingOrder = !IncreasingOrder;
}

void ClearDisplayCommand() {
  ClearPage(VideoPage, KeyColour);
  MoveCursor(1, 1);
}
