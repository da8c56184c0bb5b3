/*
 * The scripted host: a queue of script keys, a virtual millisecond clock and
 * counters of bells and tones. A key moves from the script to the keyboard
 * only when the system polls an empty keyboard. A system that keeps polling
 * an empty keyboard while the script is used up is waiting for a key that
 * will never come: after kIdlePollLimit such polls the session ends.
 */
#include "host/script/script_host.h"

#include <deque>

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/host_link.h"
#include "pc/keyboard.h"

namespace {

constexpr int kIdlePollLimit = 100000;

// The host's whole state, reset at once.
struct ScriptState {
  std::deque<InputEvent> script;
  bool (*source)(InputEvent& event) = nullptr;
  int (*sourceLine)() = nullptr;
  // The front of script came from source, at line aheadLine.
  bool frontFromSource = false;
  int aheadLine = 0;
  int handedLine = 0;
  int breaksHanded = 0;
  bool onWaitOnly = false;
  uint64_t clock = 0;
  uint64_t slept = 0;
  int bells = 0;
  int tones = 0;
  unsigned lastToneHz = 0;
  bool sounding = false;
  int idlePolls = 0;
  int breakPolls = 0;
  bool (*keyCheck)() = nullptr;
  bool graphicsUnavailable = false;
  std::string graphicsUnavailableReason;
  std::string copiedText;
};
ScriptState State;

}  // namespace

void ScriptReset() {
  ScriptLinkHost();
  VideoReset();
  ConsoleReset();
  KeyboardClear();
  MouseInstall(true);
  GraphicsMode = false;
  State = {};
}

const std::string& ScriptCopiedText() {
  return State.copiedText;
}

void ScriptSetGraphicsUnavailable(const std::string& reason) {
  State.graphicsUnavailable = true;
  State.graphicsUnavailableReason = reason;
}

void ScriptPushKey(PcKey key) {
  State.script.push_back({InputEvent::Kind::Key, key, {}});
}

void ScriptPushKeys(const std::vector<PcKey>& keys) {
  for (PcKey key : keys) {
    ScriptPushKey(key);
  }
}

void ScriptPushMouse(MouseEvent event) {
  State.script.push_back({InputEvent::Kind::Mouse, {}, event});
}

void ScriptPushInput(const InputEvent& event) {
  State.script.push_back(event);
}

void ScriptSetSource(bool (*next)(InputEvent& event), int (*line)()) {
  State.source = next;
  State.sourceLine = line;
}

int ScriptHandedLine() {
  return State.handedLine;
}

int ScriptBreaksHanded() {
  return State.breaksHanded;
}

void ScriptHandOverOnWait(bool onWait) {
  State.onWaitOnly = onWait;
}

int ScriptKeysLeft() {
  return static_cast<int>(State.script.size());
}

int ScriptBreakPolls() {
  return State.breakPolls;
}

void ScriptSetKeyCheck(bool (*check)()) {
  State.keyCheck = check;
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
  return State.clock;
}
int ScriptBellCount() {
  return State.bells;
}
int ScriptToneCount() {
  return State.tones;
}
unsigned ScriptLastToneHz() {
  return State.lastToneHz;
}
bool ScriptToneSounding() {
  return State.sounding;
}
uint64_t ScriptSleptMs() {
  return State.slept;
}

namespace {

// Whether input is left, taking the next from the source when needed.
bool InputLeft() {
  InputEvent event;
  if (State.script.empty() && State.source != nullptr && State.source(event)) {
    State.script.push_back(event);
    State.frontFromSource = true;
    State.aheadLine = State.sourceLine != nullptr ? State.sourceLine() : 0;
  }
  return !State.script.empty();
}

void HandOverNext() {
  const InputEvent event = State.script.front();
  State.script.pop_front();
  State.handedLine = State.frontFromSource ? State.aheadLine : 0;
  State.frontFromSource = false;
  if (event.kind == InputEvent::Kind::Break) {
    ++State.breaksHanded;
  }
  PlayInput(event);
}

void PollKeys(int timeoutMs) {
  if (KeyboardQueued() > 0) {
    return;
  }
  bool handOver = !State.onWaitOnly || timeoutMs < 0;
  if (handOver && InputLeft()) {
    if (State.keyCheck != nullptr && !State.keyCheck()) {
      throw ScriptEnded{};
    }
    State.idlePolls = 0;
    HandOverNext();
    return;
  }
  if (!InputLeft() && (timeoutMs < 0 || ++State.idlePolls > kIdlePollLimit)) {
    throw ScriptEnded{};
  }
  // Polling with nothing to deliver lets a little virtual time pass, so
  // loops that wait for a key or a deadline both come to an end.
  State.clock += timeoutMs > 0 ? static_cast<unsigned>(timeoutMs) : 1u;
}

void PollBreak() {
  ++State.breakPolls;
  if (InputLeft() && BreakNow(State.script.front(), !State.onWaitOnly)) {
    HandOverNext();
  }
}

void Sleep(unsigned ms) {
  State.clock += ms;
  State.slept += ms;
}

uint64_t ClockMs() {
  return State.clock;
}

void Bell() {
  ++State.bells;
}

void Tone(unsigned hz) {
  State.sounding = hz > 0;
  if (hz > 0) {
    ++State.tones;
    State.lastToneHz = hz;
  }
}

bool GraphicsAvailable(std::string& reason) {
  reason = State.graphicsUnavailable ? State.graphicsUnavailableReason : "";
  return !State.graphicsUnavailable;
}

void Exit(int code, const std::string& message) {
  throw ScriptExit{code, message};
}

void CopyText(const std::string& text) {
  State.copiedText = text;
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
               .copyText = CopyText,
               .leave = Exit});
}
