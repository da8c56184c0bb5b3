/*
 * The mouse driver: a short queue of events. Events the system does not
 * ask for wait there until the next reset; when the queue is full, newer
 * events are dropped.
 */
#include "pc/mouse.h"

#include <cstddef>
#include <deque>

#include "pc/input_tap.h"

namespace {

constexpr size_t kQueueLength = 16;
constexpr int kButtons = 2;

bool Installed = false;
std::deque<MouseEvent> Events;

}  // namespace

void MouseInstall(bool installed) {
  Installed = installed;
  Events.clear();
}

void MousePush(MouseEvent event) {
  if (Installed && Events.size() < kQueueLength) {
    Events.push_back(event);
  }
}

bool MouseInstalled() {
  return Installed;
}

int MouseReset() {
  Events.clear();
  return Installed ? kButtons : 0;
}

bool MouseEventWaiting() {
  return !Events.empty();
}

MouseEvent MouseReadEvent() {
  MouseEvent event = Events.front();
  Events.pop_front();
  TapInput({InputEvent::Kind::Mouse, {}, event});
  return event;
}
