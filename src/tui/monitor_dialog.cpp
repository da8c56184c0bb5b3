/*
 * The monitor dialog: rows 11 to 14 of the screen are saved, written over in
 * yellow on blue, and restored. Its choice changes only VideoBase; the cells
 * the screen layer writes stay where they are until the video segment is
 * computed again.
 */
#include "tui/monitor_dialog.h"

#include "pc/console.h"
#include "pc/memory.h"
#include "pc/window_record.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr uint8_t kDialogAttr = 0x1E;

// One key, upper-cased; an extended key is taken whole and gives 0.
char ReadUpperKey() {
  const char key = ReadConsoleKey();
  if (key == 0) {
    ReadConsoleKey();
    return 0;
  }
  return UpperCase(key);
}

const char* MonitorName() {
  if (Screen.VideoBase == kColourSegment) {
    return "Color";
  }
  return Screen.VideoBase == kMonoSegment ? "Monochrome" : "";
}

void AskMonitorKind() {
  PlaceCursor(22, 11);
  ConsoleWrite(std::string("Monitor Currently Set For ") + MonitorName());
  PlaceCursor(27, 13);
  ConsoleWrite("Enter C or M to change");
  char choice;
  do {
    choice = ReadUpperKey();
  } while (choice != 'C' && choice != 'M' && choice != ' ');
  if (choice == 'C') {
    Screen.VideoBase = kColourSegment;
  } else if (choice == 'M') {
    Screen.VideoBase = kMonoSegment;
  }
}

}  // namespace

void MonitorDialog(BlockCells& buffer) {
  const uint8_t fieldAttr = CurrentAttr;
  SaveBlock(buffer, 1, 11, 80, 4);
  WindowRecordOpen(11, 4);
  char confirmed;
  do {
    CurrentAttr = kDialogAttr;
    AskMonitorKind();
    RestoreBlock(buffer, 1, 11, 80, 4);
    PlaceCursor(24, 14);
    ConsoleWrite("Was rest of window restored?");
    confirmed = ReadUpperKey();
    PlaceCursor(24, 14);
    ConsoleWrite(std::string(28, ' '));
  } while (confirmed != 'Y');
  RestoreBlock(buffer, 1, 11, 80, 4);
  WindowRecordClose();
  CurrentAttr = fieldAttr;
}
