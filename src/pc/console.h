/*
 * The console layer: text output in CurrentAttr inside a text window, with a
 * cursor relative to that window, and key reading that delivers an extended
 * key as the character 0 followed by its scan code at the next call.
 *
 * It writes into the page the adapter shows, at that page's hardware cursor,
 * scrolling only the text window. Window corners are 1-based screen cells.
 */
#pragma once

#include <cstdint>
#include <string_view>

struct TextWindow {
  uint8_t x1 = 1, y1 = 1, x2 = 80, y2 = 25;
};

extern uint8_t CurrentAttr;

inline constexpr int kFont8x8 = 0x100;

// Sets the window and puts the cursor at its top-left corner.
void SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
TextWindow ReadWindow();

// Column and row relative to the window, 1-based.
void PlaceCursor(uint8_t column, uint8_t row);
uint8_t CursorColumn();
uint8_t CursorRow();

// Character 7 rings the bell instead of being shown.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text);

bool KeyWaiting();
char ReadConsoleKey();

// Waits until a key or a mouse event is waiting; answers true for a mouse
// event (a key is left to be read).
bool WaitForKeyOrMouse();

// Waits for one key, taken whole (both codes of an extended key), or one
// click of either mouse button; mouse events from before the wait are
// forgotten.
void WaitForKeyOrClick();
char UpperCase(char c);

// Sets a text mode (optionally | kFont8x8) and takes over its row count; the window becomes the whole screen.
void SetTextMode(int mode);
// The mode last set through SetTextMode.
int ConsoleTextMode();

// Power-on state of the console: attribute 0x07, whole-screen window, mode 3,
// no half-delivered extended key.
void ConsoleReset();
