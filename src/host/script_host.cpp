/*
 * The scripted host: a queue of script keys, a virtual millisecond clock and
 * counters of bells and tones. A key moves from the script to the keyboard
 * only when the system polls an empty keyboard. A system that keeps polling
 * an empty keyboard while the script is used up is waiting for a key that
 * will never come: after kIdlePollLimit such polls the session ends.
 */
#include "host/script_host.h"

#include <deque>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/host_link.h"
#include "pc/keyboard.h"

namespace {

constexpr int kIdlePollLimit = 100000;

// One step of the script: a key, or a mouse event.
struct ScriptStep {
  PcKey key;
  bool mouse = false;
  MouseEvent event;
};

std::deque<ScriptStep> Script;
uint64_t Clock = 0;
uint64_t Slept = 0;
int Bells = 0;
int Tones = 0;
unsigned LastToneHz = 0;
bool Sounding = false;
int IdlePolls = 0;
int BreakPolls = 0;
bool (*KeyCheck)() = nullptr;
bool GraphicsUnavailable = false;
std::string GraphicsUnavailableReason;

}  // namespace

void ScriptReset() {
  ScriptLinkHost();
  VideoReset();
  ConsoleReset();
  KeyboardClear();
  MouseInstall(true);
  GraphicsMode = false;
  Script.clear();
  Clock = Slept = 0;
  Bells = Tones = IdlePolls = BreakPolls = 0;
  LastToneHz = 0;
  Sounding = false;
  KeyCheck = nullptr;
  GraphicsUnavailable = false;
  GraphicsUnavailableReason.clear();
}

void ScriptSetGraphicsUnavailable(const std::string& reason) {
  GraphicsUnavailable = true;
  GraphicsUnavailableReason = reason;
}

void ScriptPushKey(PcKey key) {
  Script.push_back({key, false, {}});
}

void ScriptPushKeys(const std::vector<PcKey>& keys) {
  for (PcKey key : keys) {
    Script.push_back({key, false, {}});
  }
}

void ScriptPushMouse(MouseEvent event) {
  Script.push_back({PcKey{}, true, event});
}

int ScriptKeysLeft() {
  return static_cast<int>(Script.size());
}

int ScriptBreakPolls() {
  return BreakPolls;
}

void ScriptSetKeyCheck(bool (*check)()) {
  KeyCheck = check;
}

PcKey AltKey(char letter) {
  return ExtendedKey(AltLetterScan(letter));
}
PcKey FunctionKey(int n) {
  return ExtendedKey(static_cast<uint8_t>(scan::F1 + n - 1));
}
PcKey ShiftFunctionKey(int n) {
  return ExtendedKey(static_cast<uint8_t>(scan::ShiftF1 + n - 1));
}
PcKey CtrlFunctionKey(int n) {
  return ExtendedKey(static_cast<uint8_t>(scan::CtrlF1 + n - 1));
}
PcKey AltFunctionKey(int n) {
  return ExtendedKey(static_cast<uint8_t>(scan::AltF1 + n - 1));
}

uint64_t ScriptClockMs() {
  return Clock;
}
int ScriptBellCount() {
  return Bells;
}
int ScriptToneCount() {
  return Tones;
}
unsigned ScriptLastToneHz() {
  return LastToneHz;
}
bool ScriptToneSounding() {
  return Sounding;
}
uint64_t ScriptSleptMs() {
  return Slept;
}

namespace {

void PollKeys(int timeoutMs) {
  if (KeyboardQueued() > 0) {
    return;
  }
  if (!Script.empty() && KeyCheck != nullptr && !KeyCheck()) {
    throw ScriptEnded{};
  }
  if (!Script.empty()) {
    IdlePolls = 0;
    const ScriptStep step = Script.front();
    Script.pop_front();
    if (step.mouse) {
      MousePush(step.event);
    } else {
      KeyboardPush(step.key);
    }
    return;
  }
  if (timeoutMs < 0 || ++IdlePolls > kIdlePollLimit) {
    throw ScriptEnded{};
  }
  // Polling with nothing to deliver lets a little virtual time pass, so
  // loops that wait for a key or a deadline both come to an end.
  Clock += timeoutMs > 0 ? static_cast<unsigned>(timeoutMs) : 1u;
}

void PollBreak() {
  ++BreakPolls;
  if (!Script.empty() && !Script.front().mouse && IsBreakKey(Script.front().key)) {
    KeyboardPush(Script.front().key);
    Script.pop_front();
  }
}

void Sleep(unsigned ms) {
  Clock += ms;
  Slept += ms;
}

uint64_t ClockMs() {
  return Clock;
}

void Bell() {
  ++Bells;
}

void Tone(unsigned hz) {
  Sounding = hz > 0;
  if (hz > 0) {
    ++Tones;
    LastToneHz = hz;
  }
}

bool GraphicsAvailable(std::string& reason) {
  reason = GraphicsUnavailable ? GraphicsUnavailableReason : "";
  return !GraphicsUnavailable;
}

void Exit(int code, const std::string& message) {
  throw ScriptExit{code, message};
}

}  // namespace

void ScriptLinkHost() {
  SetHostLink({.pollKeys = PollKeys,
               .pollBreak = PollBreak,
               .sleepFor = Sleep,
               .clockMs = ClockMs,
               .ringBell = Bell,
               .setTone = Tone,
               .graphicsAvailable = GraphicsAvailable,
               .leave = Exit});
}
