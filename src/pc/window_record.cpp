/*
 * The window record as a stack of row spans; a close without an open
 * window changes nothing.
 */
#include "pc/window_record.h"

#include <cstddef>

WindowRecord OpenWindows;

void WindowRecordOpen(uint8_t top, uint8_t height) {
  if (OpenWindows.open < kRecordedWindows) {
    uint8_t bottom = static_cast<uint8_t>(top + (height > 0 ? height - 1 : 0));
    OpenWindows.windows[static_cast<size_t>(OpenWindows.open)] = {top, bottom};
  }
  ++OpenWindows.open;
}

void WindowRecordClose() {
  if (OpenWindows.open > 0) {
    --OpenWindows.open;
  }
}

void WindowRecordReset() {
  OpenWindows = WindowRecord{};
}
