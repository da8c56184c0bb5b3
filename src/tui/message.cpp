/*
 * The standard message box: a double-lined box of three rows at the bottom
 * of the screen, centred on the message, in a random foreground colour on
 * black. The cells under it are saved in a save area of its own and put
 * back once a key has been read (or a mouse button clicked). The message
 * tap hears of it once it stands.
 */
#include "tui/message.h"

#include "pc/console.h"
#include "pc/message_tap.h"
#include "pc/timer.h"
#include "pc/window_record.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr size_t kLongestMessage = 73;  // the box spans columns X - 3 .. X + n + 1 of 80
constexpr uint8_t kBoxRow = 23;

}  // namespace

void ShowMessage(const std::string& message) {
  BlockBuffer buffer = NewBlockBuffer();
  RandomizeFromClock();
  uint8_t savedAttr = CurrentAttr;
  TextWindow window = ReadWindow();
  uint8_t savedX = static_cast<uint8_t>(window.x1 + CursorColumn() - 1);
  uint8_t savedY = static_cast<uint8_t>(window.y1 + CursorRow() - 1);

  std::string text = message.substr(0, kLongestMessage);
  uint8_t n = static_cast<uint8_t>(text.size());
  uint8_t x = static_cast<uint8_t>(40 - n / 2);
  CurrentAttr = static_cast<uint8_t>(1 + RandomBelow(14));
  SaveAndClearBlock(*buffer, x - 3, kBoxRow, n + 5, 3, CurrentAttr);
  DrawFrame('D', 'D', x - 3, kBoxRow, n + 5, 3, CurrentAttr);
  PlaceCursor(x - 2, kBoxRow + 1);
  WriteCentred(text, x - 1, kBoxRow + 1, n + 2, CurrentAttr, CurrentAttr);
  WindowRecordOpen(kBoxRow, 3);
  TapMessage(MessageKind::Box, text);

  WaitForKeyOrClick();

  RestoreBlock(*buffer, x - 3, kBoxRow, n + 5, 3);
  WindowRecordClose();
  MoveCursor(savedX, savedY);
  CurrentAttr = savedAttr;
}
