/*
 * The window record: the rows that each open pop-up menu, message box and
 * dialog covers on the text screen, kept by the screen layer as windows
 * open and close (they nest as their callers do, the innermost last). A
 * host that shows fewer rows than the screen has reads it to keep the open
 * windows in view. Rows are 1-based, as on the screen.
 */
#pragma once

#include <array>
#include <cstdint>

struct WindowRows {
  uint8_t top = 0, bottom = 0;
};

inline constexpr int kRecordedWindows = 8;

struct WindowRecord {
  std::array<WindowRows, kRecordedWindows> windows{};
  int open = 0;  // windows open; those nested deeper than the array are only counted
};

extern WindowRecord OpenWindows;

// A window of height rows from row top has opened.
void WindowRecordOpen(uint8_t top, uint8_t height);

// The innermost open window has closed.
void WindowRecordClose();

// No window is open (power-on).
void WindowRecordReset();
