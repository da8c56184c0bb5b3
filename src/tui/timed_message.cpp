/*
 * The timed message box and the error tone. The box stands on rows 23 to 25
 * of a screen that setting the text mode again has blanked; the cells under
 * it are restored afterwards, so the screen stays blank. The message tap
 * hears of it as a box when it waits for a key, else as a timed box.
 */
#include "tui/timed_message.h"

#include "pc/console.h"
#include "pc/message_tap.h"
#include "pc/timer.h"
#include "pc/window_record.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

void ShowTimedMessage(const std::string& message, uint8_t fg, uint8_t bg, uint16_t delay) {
  BlockBuffer buffer = NewBlockBuffer();
  const uint8_t savedAttr = CurrentAttr;
  const uint8_t savedColumn = CursorColumn();
  const uint8_t savedRow = CursorRow();
  InitScreen();
  HideCursor();

  const int n = static_cast<int>(message.size());
  const uint8_t x = static_cast<uint8_t>(40 - n / 2);
  const uint8_t width = static_cast<uint8_t>(n + 5);
  CurrentAttr = static_cast<uint8_t>(fg + 16 * bg);
  SaveAndClearBlock(*buffer, x - 3, 23, width, 3, CurrentAttr);
  DrawFrame('D', 'D', x - 3, 23, width, 3, CurrentAttr);
  PlaceCursor(x - 2, 24);
  WriteCentred(message, x - 1, 24, static_cast<uint8_t>(n + 2), CurrentAttr, CurrentAttr);
  WindowRecordOpen(23, 3);
  TapMessage(delay == 0 ? MessageKind::Box : MessageKind::Timed, message);

  if (delay == 0) {
    WaitForKeyOrClick();
  } else {
    WaitMs(delay);
  }

  RestoreBlock(*buffer, x - 3, 23, width, 3);
  WindowRecordClose();
  PlaceCursor(savedColumn, savedRow);
  CurrentAttr = savedAttr;
  ShowCursor();
}

void ErrorBeep() {
  ToneOn(2000);
  WaitMs(160);
  ToneOff();
}
