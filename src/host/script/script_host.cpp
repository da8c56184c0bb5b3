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

std::deque<InputEvent> Script;
bool (*Source)(InputEvent& event) = nullptr;
int (*SourceLine)() = nullptr;
// The front of Script came from Source, at line AheadLine.
bool FrontFromSource = false;
int AheadLine = 0;
int HandedLine = 0;
int BreaksHanded = 0;
bool OnWaitOnly = false;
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
std::string CopiedText;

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
  Source = nullptr;
  SourceLine = nullptr;
  FrontFromSource = false;
  AheadLine = HandedLine = BreaksHanded = 0;
  OnWaitOnly = false;
  GraphicsUnavailable = false;
  GraphicsUnavailableReason.clear();
  CopiedText.clear();
}

const std::string& ScriptCopiedText() {
  return CopiedText;
}

void ScriptSetGraphicsUnavailable(const std::string& reason) {
  GraphicsUnavailable = true;
  GraphicsUnavailableReason = reason;
}

void ScriptPushKey(PcKey key) {
  Script.push_back({InputEvent::Kind::Key, key, {}});
}

void ScriptPushKeys(const std::vector<PcKey>& keys) {
  for (PcKey key : keys) {
    ScriptPushKey(key);
  }
}

void ScriptPushMouse(MouseEvent event) {
  Script.push_back({InputEvent::Kind::Mouse, {}, event});
}

void ScriptPushInput(const InputEvent& event) {
  Script.push_back(event);
}

void ScriptSetSource(bool (*next)(InputEvent& event), int (*line)()) {
  Source = next;
  SourceLine = line;
}

int ScriptHandedLine() {
  return HandedLine;
}

int ScriptBreaksHanded() {
  return BreaksHanded;
}

void ScriptHandOverOnWait(bool onWait) {
  OnWaitOnly = onWait;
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

// Whether input is left, taking the next from the source when needed.
bool InputLeft() {
  InputEvent event;
  if (Script.empty() && Source != nullptr && Source(event)) {
    Script.push_back(event);
    FrontFromSource = true;
    AheadLine = SourceLine != nullptr ? SourceLine() : 0;
  }
  return !Script.empty();
}

void HandOverNext() {
  const InputEvent event = Script.front();
  Script.pop_front();
  HandedLine = FrontFromSource ? AheadLine : 0;
  FrontFromSource = false;
  if (event.kind == InputEvent::Kind::Break) {
    ++BreaksHanded;
  }
  PlayInput(event);
}

void PollKeys(int timeoutMs) {
  if (KeyboardQueued() > 0) {
    return;
  }
  bool handOver = !OnWaitOnly || timeoutMs < 0;
  if (handOver && InputLeft()) {
    if (KeyCheck != nullptr && !KeyCheck()) {
      throw ScriptEnded{};
    }
    IdlePolls = 0;
    HandOverNext();
    return;
  }
  if (!InputLeft() && (timeoutMs < 0 || ++IdlePolls > kIdlePollLimit)) {
    throw ScriptEnded{};
  }
  // Polling with nothing to deliver lets a little virtual time pass, so
  // loops that wait for a key or a deadline both come to an end.
  Clock += timeoutMs > 0 ? static_cast<unsigned>(timeoutMs) : 1u;
}

void PollBreak() {
  ++BreakPolls;
  if (InputLeft() && BreakNow(Script.front(), !OnWaitOnly)) {
    HandOverNext();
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

void CopyText(const std::string& text) {
  CopiedText = text;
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
