/*
 * Scripted sessions for tests: reset the emulated PC, push keys, run system
 * code until it returns, exits or waits for a key the script does not
 * have, then read the shown page of the screen.
 *
 * Rows and columns are 1-based. Rows are read as 80 bytes of code page 437
 * (or as UTF-8 text of the glyphs); Trimmed drops trailing blanks.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/script/script_host.h"

struct SessionEnd {
  enum class How { Returned, ScriptEnded, Exited };
  How how = How::Returned;
  int exitCode = 0;     // for Exited
  std::string message;  // for Exited: what HostExit would have printed
};

// ScriptReset, then the keys, ready for a session.
void StartSession(const std::vector<PcKey>& keys = {});

// Runs code until it returns, calls HostExit, or waits for a key after the
// script is used up.
SessionEnd RunSession(const std::function<void()>& code);

std::string ScreenRow(int y);
std::string ScreenRowUtf8(int y);
std::string Trimmed(std::string row);
// All 25 rows, trimmed, joined by line ends (for failure messages).
std::string ScreenText();

// Whether the last drawing wrote texts (its grid labels), all in exponent form.
bool LabelsInExponentForm();

// The attributes of row y from column x0 to x1, one letter each: the letter
// the legend pairs with the attribute, '.' for one it does not name.
std::string AttrRow(int y, int x0, int x1, const std::vector<std::pair<uint8_t, char>>& legend);

uint8_t ScreenChar(int x, int y);
uint8_t ScreenAttr(int x, int y);

struct CursorPlace {
  int x = 0, y = 0;  // 1-based, on the shown page
  bool hidden = false;
};
CursorPlace ShownCursor();

// The row of page (0..7) rather than of the shown page.
std::string PageRow(int page, int y);
