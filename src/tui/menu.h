/*
 * Pop-up menus: ten slots, numbered 1 to 10, each a titled list of items
 * shown in a framed box with a highlight bar.
 *
 * A slot owns its items (in the order they were added) and, from its first item on, a 4000-byte
 * save area that holds the screen cells under the box while the menu is open. An item's mark string
 * puts a non-blank under each character of the caption that is painted in the mark colour; Keys
 * holds the upper-cased characters that choose the item when typed.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "tui/screen_draw.h"

inline constexpr int kMenuSlots = 10;

struct MenuItem {
  std::string Caption;
  std::string Marks;
  uint8_t CaptionAttr = 0;
  uint8_t MarkAttr = 0;
  std::bitset<256> Keys;
};

struct Menu {
  std::string Title;
  std::vector<MenuItem> Items;
  BlockBuffer SaveArea;
  uint8_t WindowColour = 0x5F;
  uint8_t BarColour = 0x1C;
};

// The pop-up menus' one record: slots 1 to 10 (element 0 is not used) and
// the slot of the innermost menu open now (0 for none).
struct MenuRecord {
  Menu slots[kMenuSlots + 1];
  int openSlot = 0;

  Menu& operator[](int slot) { return slots[slot]; }
};

extern MenuRecord Menus;

// Empties every slot and resets its colours (for a fresh start).
void InitMenus();

// Appends an item to the menu; keys lists the characters of the item's key set.
void AddMenuItem(int menu,
                 const std::string& text,
                 const std::string& marks,
                 uint8_t textAttr,
                 uint8_t markAttr,
                 const std::string& keys);

// Releases the menu's items and save area; the slot is empty again, its colours stay.
void FreeMenu(int menu);

// Shows the menu with its top-left corner at (x, y), 0 meaning centred, and lets the user
// choose. Choice is the chosen item (1 = first) or 0; Key the typed character (blank after
// Enter or Esc, 0 after an extended key); Scan the scan code of that extended key (else
// blank). An empty menu shows a message and leaves all three unchanged.
void PopUpMenu(int menu, uint8_t x, uint8_t y, char& Key, uint8_t& Scan, uint8_t& Choice);

// The slot of the innermost menu now open in PopUpMenu, or 0 for none.
int OpenMenu();
