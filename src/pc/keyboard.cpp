/*
 * The keyboard queue: keys in arrival order, each a character code and a
 * scan code. When the queue is empty the reader hands control to the host,
 * which draws the screen and gathers terminal input into the queue.
 */
#include "pc/keyboard.h"

#include <cctype>
#include <deque>
#include <string>
#include <string_view>

#include "pc/host_link.h"
#include "pc/input_tap.h"

namespace {

std::deque<PcKey> Queue;
std::deque<std::string> Pastes;  // the texts of the markers in Queue, in order
bool TakesPastes = false;
bool BreakFlag = false;
// A test answered that a key is waiting: the next key read was typed ahead.
bool FoundWaiting = false;

// A marker with a paste's text behind it; a script's own key of that scan
// code, which no host paste stands behind, is a key like any other.
bool IsPasteMarker(PcKey key) {
  return key.ch == 0 && key.scan == scan::Paste && !Pastes.empty();
}

// A paste marker at the front for a reader that takes none: the bell, and
// the marker and its text are gone.
void RefusePastes() {
  while (!TakesPastes && !Queue.empty() && IsPasteMarker(Queue.front())) {
    Queue.pop_front();
    Pastes.pop_front();
    HostBell();
  }
}

}  // namespace

void KeyboardAddPasteText(const std::string& text) {
  Pastes.push_back(text);
}

void KeyboardTakePastes(bool take) {
  TakesPastes = take;
}

std::string KeyboardPasteText() {
  if (Pastes.empty()) {
    return "";
  }
  std::string text = std::move(Pastes.front());
  Pastes.pop_front();
  for (char c : text) {
    TapInput({InputEvent::Kind::Key, CharKey(static_cast<uint8_t>(c)), {}});
  }
  return text;
}

void KeyboardPush(PcKey key) {
  Queue.push_back(key);
  if (IsBreakKey(key)) {
    BreakFlag = true;
  }
}

bool IsBreakKey(PcKey key) {
  return key.ch == 3 || (key.ch == 0 && key.scan == 0);
}

bool KeyboardBreakCheck() {
  HostPollBreak();
  if (!BreakFlag) {
    return false;
  }
  BreakFlag = false;
  size_t taken = std::erase_if(Queue, IsBreakKey);
  for (size_t i = 0; i < taken; ++i) {
    TapInput({InputEvent::Kind::Break, {}, {}});
  }
  return true;
}

bool KeyboardBreakPending() {
  return BreakFlag;
}

bool BiosKeyReady() {
  if (Queue.empty()) {
    HostPollKeys(0);
  }
  RefusePastes();
  FoundWaiting = !Queue.empty();
  return FoundWaiting;
}

PcKey BiosReadKey() {
  RefusePastes();
  while (Queue.empty()) {
    HostPollKeys(-1);
    RefusePastes();
  }
  PcKey key = Queue.front();
  Queue.pop_front();
  if (IsBreakKey(key)) {
    BreakFlag = false;
  }
  if (!FoundWaiting && !IsPasteMarker(key)) {
    TapInput({InputEvent::Kind::Key, key, {}});
  }
  FoundWaiting = false;
  return key;
}

int KeyboardQueued() {
  return static_cast<int>(Queue.size());
}

void KeyboardClear() {
  Queue.clear();
  Pastes.clear();
  TakesPastes = false;
  BreakFlag = false;
  FoundWaiting = false;
}
