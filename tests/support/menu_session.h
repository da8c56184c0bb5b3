// Pop-up menus opened in a scripted session over a patterned screen (each
// cell's attribute 0x10 + its row), so that a restore can be checked cell by
// cell; slot kSlot holds a three-item menu when built.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/session.h"
#include "tui/menu.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

inline constexpr uint8_t kWindow = 0x5F;
inline constexpr uint8_t kBar = 0x1C;
inline constexpr uint8_t kText = 0x1E;
inline constexpr uint8_t kMark = 0x1F;
inline constexpr int kSlot = 4;

// A row's attributes as letters: w window, b bar, t item text, m mark.
inline std::string Attrs(int y, int x0, int x1) {
  return AttrRow(y, x0, x1, {{kWindow, 'w'}, {kBar, 'b'}, {kText, 't'}, {kMark, 'm'}});
}

struct MenuResult {
  SessionEnd end;
  char key = '?';
  uint8_t scan = '?';
  uint8_t choice = 99;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSession();
    InitScreen();
    InitMenus();
    // A patterned screen, so that a restore can be checked cell by cell.
    for (int y = 1; y <= 25; ++y) {
      std::string row;
      for (int x = 1; x <= 80; ++x) {
        row += static_cast<char>('!' + (x * 3 + y) % 90);
      }
      WriteAt(row, 1, static_cast<uint8_t>(y), static_cast<uint8_t>(0x10 + y));
    }
  }

  void TearDown() override {
    for (int slot = 1; slot <= kMenuSlots; ++slot) {
      FreeMenu(slot);
    }
  }

  static void BuildSourceMenu() {
    Menus[kSlot].Title = "Polynomial A";
    AddMenuItem(kSlot, "Manual Polynomial Entry", "M", kText, kMark, "M");
    AddMenuItem(kSlot, "Recall from Memory", "R", kText, kMark, "R");
    AddMenuItem(kSlot, "Use Previous Result", "U            R", kText, kMark, "UR");
  }

  static MenuResult Open(int menu, uint8_t x, uint8_t y, const std::vector<PcKey>& keys) {
    ScriptPushKeys(keys);
    MenuResult result;
    result.end = RunSession([&] { PopUpMenu(menu, x, y, result.key, result.scan, result.choice); });
    return result;
  }

  static std::vector<uint8_t> WholeScreen() {
    std::vector<uint8_t> cells;
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        cells.push_back(ScreenChar(x, y));
        cells.push_back(ScreenAttr(x, y));
      }
    }
    return cells;
  }
};
