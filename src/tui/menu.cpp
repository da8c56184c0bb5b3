/*
 * Pop-up menus. The box of a menu with n items is max(title, widest item) + 4
 * columns wide and n + 4 rows high: frame, title, an empty row, the items,
 * frame; the item area is the width - 4 cells from column x + 2. The bar
 * repaints only the attributes of the item area's row. The mouse, where
 * the PC has one, stands in for keys: a click on an item row for Enter on
 * it, the wheel for Up and Down, the right button or a click outside the
 * box for Esc.
 */
#include "tui/menu.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "pc/timer.h"
#include "pc/window_record.h"
#include "tui/message.h"
#include "tui/number_text.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

MenuRecord Menus;

namespace {

constexpr char kBlank = ' ';
constexpr uint8_t kEnter = 13, kEsc = 27;

struct MenuBox {
  uint8_t x, y, width, height;
  int items;
};

MenuBox BoxFor(const Menu& menu, uint8_t x, uint8_t y) {
  int count = 0;
  size_t widest = menu.Title.size();
  for (const MenuItem& item : menu.Items) {
    ++count;
    widest = std::max(widest, item.Caption.size());
  }
  int width = static_cast<int>(widest) + 4;
  int height = count + 4;
  WindowCorner corner = PlaceWindow(x, y, width, height);
  return {corner.x, corner.y, static_cast<uint8_t>(width), static_cast<uint8_t>(height), count};
}

const MenuItem& ItemAt(const Menu& menu, int number) {
  return menu.Items[number - 1];
}

uint8_t ItemRow(const MenuBox& box, int number) {
  return static_cast<uint8_t>(box.y + 2 + number);
}

void DrawItem(const MenuItem& item, const MenuBox& box, int number) {
  uint8_t row = ItemRow(box, number);
  WriteAt(item.Caption, box.x + 2, row, item.CaptionAttr);
  size_t marked = std::min(item.Marks.size(), item.Caption.size());
  for (size_t k = 1; k <= marked; ++k) {
    if (item.Marks[k - 1] != kBlank) {
      PaintColumn(static_cast<uint8_t>(box.x + 1 + k), row, 1, item.MarkAttr);
    }
  }
}

void PaintBar(const Menu& menu, const MenuBox& box, int number) {
  PaintRow(box.x + 2, ItemRow(box, number), box.width - 4, menu.BarColour);
}

void RemoveBar(const Menu& menu, const MenuBox& box, int number) {
  PaintRow(box.x + 2, ItemRow(box, number), box.width - 4, menu.WindowColour);
  DrawItem(ItemAt(menu, number), box, number);
}

void DrawMenu(const Menu& menu, const MenuBox& box) {
  SaveAndClearBlock(*menu.SaveArea, box.x, box.y, box.width, box.height, menu.WindowColour);
  DrawFrame('D', 'S', box.x, box.y, box.width, box.height, menu.WindowColour);
  WriteCentred(menu.Title, box.x + 2, box.y + 1, box.width - 4, menu.WindowColour,
               menu.WindowColour);
  int number = 1;
  for (const MenuItem& item : menu.Items) {
    DrawItem(item, box, number++);
  }
  PaintBar(menu, box, 1);
}

bool MouseDriverInstalled() {
  return InterruptVector(kMouseInterrupt) != 0;
}

// The number of the first item whose keys hold ch, or 0.
int ItemWithKey(const Menu& menu, uint8_t ch) {
  int number = 1;
  for (const MenuItem& item : menu.Items) {
    if (item.Keys.test(ch)) {
      return number;
    }
    ++number;
  }
  return 0;
}

int MovedItem(int current, uint8_t scan, int count) {
  switch (scan) {
    case scan::Up:
      return current == 1 ? count : current - 1;
    case scan::Down:
      return current == count ? 1 : current + 1;
    case scan::Home:
      return 1;
    default:
      return count;
  }
}

struct MenuState {
  const Menu& menu;
  MenuBox box;
  int current;  // the item under the bar
};

// A plain key: Enter takes the bar's item, Esc closes with none, a key character chooses its
// item; any other character is ignored. Answers whether the menu closes.
bool TakePlainKey(MenuState& state, uint8_t ch, char& Key, uint8_t& Scan, uint8_t& Choice) {
  Scan = kBlank;
  if (ch == kEnter || ch == kEsc) {
    Key = kBlank;
    Choice = ch == kEnter ? static_cast<uint8_t>(state.current) : 0;
    return true;
  }
  Choice = static_cast<uint8_t>(ItemWithKey(state.menu, ch));
  return Choice != 0;
}

// An extended key: Up, Down, Home and End move the bar, every other one closes the menu and is
// handed to the caller. Answers whether the menu closes.
void MoveBar(MenuState& state, uint8_t scan) {
  RemoveBar(state.menu, state.box, state.current);
  state.current = MovedItem(state.current, scan, state.box.items);
  PaintBar(state.menu, state.box, state.current);
}

bool TakeExtendedKey(MenuState& state, uint8_t& Scan) {
  Scan = static_cast<uint8_t>(ReadConsoleKey());
  if (Scan != scan::Up && Scan != scan::Down && Scan != scan::Home && Scan != scan::End) {
    return true;
  }
  MoveBar(state, Scan);
  return false;
}

// The item whose row of the box the cell is on, or 0.
int ItemAtCell(const MenuBox& box, uint8_t column, uint8_t row) {
  bool inside = column > box.x && column < box.x + box.width - 1;
  int number = row - box.y - 2;
  return inside && number >= 1 && number <= box.items ? number : 0;
}

bool InsideBox(const MenuBox& box, uint8_t column, uint8_t row) {
  return column >= box.x && column < box.x + box.width && row >= box.y && row < box.y + box.height;
}

// A mouse event, as the key it stands for: a click on an item is Enter on it, the wheel Up or
// Down, a click outside the box or of the right button Esc; a click elsewhere in the box does
// nothing. Answers whether the menu closes.
bool TakeMouseEvent(MenuState& state, char& Key, uint8_t& Scan, uint8_t& Choice) {
  MouseEvent event = MouseReadEvent();
  if (event.action == MouseAction::WheelUp || event.action == MouseAction::WheelDown) {
    Key = 0;
    Scan = event.action == MouseAction::WheelUp ? scan::Up : scan::Down;
    MoveBar(state, Scan);
    return false;
  }
  int item = ItemAtCell(state.box, event.column, event.row);
  if (event.action == MouseAction::LeftPress && item != 0) {
    state.current = item;
    return TakePlainKey(state, kEnter, Key, Scan, Choice);
  }
  if (event.action == MouseAction::RightPress || !InsideBox(state.box, event.column, event.row)) {
    return TakePlainKey(state, kEsc, Key, Scan, Choice);
  }
  return false;
}

bool TakeKey(MenuState& state, char& Key, uint8_t& Scan, uint8_t& Choice) {
  if (WaitForKeyOrMouse()) {
    return TakeMouseEvent(state, Key, Scan, Choice);
  }
  uint8_t ch = static_cast<uint8_t>(UpperCase(ReadConsoleKey()));
  Key = static_cast<char>(ch);
  return ch != 0 ? TakePlainKey(state, ch, Key, Scan, Choice) : TakeExtendedKey(state, Scan);
}

void ShowEmptyMenuMessage(int menu) {
  ShowMessage("Pop-Up Menu # " + IntToText(static_cast<int16_t>(menu), 0) + " is Empty !");
}

}  // namespace

void InitMenus() {
  // At program start no slot holds anything; a start repeated within one process (as in tests)
  // gives back what the previous run left.
  for (int slot = 1; slot <= kMenuSlots; ++slot) {
    FreeMenu(slot);
    Menus[slot] = Menu{};
  }
}

void AddMenuItem(int menu,
                 const std::string& text,
                 const std::string& marks,
                 uint8_t textAttr,
                 uint8_t markAttr,
                 const std::string& keys) {
  Menu& slot = Menus[menu];
  if (!slot.SaveArea) {
    slot.SaveArea = NewBlockBuffer();
    slot.SaveArea->fill(' ');
  }
  MenuItem& item = slot.Items.emplace_back(
      MenuItem{text.substr(0, 255), marks.substr(0, 255), textAttr, markAttr, {}});
  for (unsigned char ch : keys) {
    item.Keys.set(ch);
  }
}

void FreeMenu(int menu) {
  Menu& slot = Menus[menu];
  slot.Items = std::vector<MenuItem>();
  slot.Title.clear();
  slot.SaveArea.reset();
}

void PopUpMenu(int menu, uint8_t x, uint8_t y, char& Key, uint8_t& Scan, uint8_t& Choice) {
  if (Screen.IsColour) {
    SelectShownPage();
  }
  const Menu& slot = Menus[menu];
  if (slot.Items.empty()) {
    ShowEmptyMenuMessage(menu);
    return;
  }
  Choice = 0;
  MenuBox box = BoxFor(slot, x, y);
  DrawMenu(slot, box);
  WindowRecordOpen(box.y, box.height);
  if (MouseDriverInstalled()) {
    MouseReset();  // the button count is not used; clicks made before the menu opened are gone
  }
  Key = kBlank;
  Scan = kBlank;
  MenuState state{slot, box, 1};
  int outer = Menus.openSlot;
  Menus.openSlot = menu;
  while (!TakeKey(state, Key, Scan, Choice)) {
  }
  Menus.openSlot = outer;
  RestoreBlock(*slot.SaveArea, box.x, box.y, box.width, box.height);
  WindowRecordClose();
}

int OpenMenu() {
  return Menus.openSlot;
}
