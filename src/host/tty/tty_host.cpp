/*
 * The terminal host: what the emulated PC asks of its host, on ncursesw.
 * The screen is drawn only when the PC is about to wait. Keys typed while
 * it works wait in the PC's keyboard queue; while it computes, its break
 * checks have the terminal read every kBreakPollMs, so that Ctrl-C (byte
 * 0x03) reaches it as the break key. A system that keeps asking
 * whether a key is waiting (a busy loop) is given short sleeps after
 * kBusyPolls empty answers in a row, so that it does not spin the CPU.
 * Keys typed while the terminal is too small (it shows the request to
 * enlarge it) would act unseen: they are dropped with the bell.
 */
#include "host/tty/tty_host.h"

#include <langinfo.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <ncurses.h>
#include <term.h>

#include "host/page_text.h"
#include "host/tty/tty_clipboard.h"
#include "host/tty/tty_frame.h"
#include "host/tty/tty_graphics.h"
#include "host/tty/tty_keys.h"
#include "host/tty/tty_modes.h"
#include "host/tty/tty_query.h"
#include "host/tty/tty_restore.h"
#include "host/tty/tty_screen.h"
#include "pc/bios_video.h"
#include "pc/code_page_437.h"
#include "pc/host_link.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "pc/write_all_bytes.h"

namespace {

constexpr int kBusyPolls = 10;
constexpr int kBusySleepMs = 20;
constexpr auto kBreakPollMs = std::chrono::milliseconds(20);

// The terminal the run is on.
struct HostState {
  SCREEN* screen = nullptr;
  FILE* output = nullptr;
  bool alternateScreen = false;
  bool started = false;
  int emptyPolls = 0;
  std::chrono::steady_clock::time_point lastBreakPoll{};
  std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
};
HostState State;

void EndOnHangUp() {
  TtyEmergencyRestore();
  _exit(1);
}

// Reads the terminal for up to timeoutMs into the keyboard queue; answers
// whether a key came.
bool GatherKeys(int timeoutMs) {
  std::vector<PcKey> keys;
  bool unseen = TtyTooSmall();
  TtyInput input = TtyReadKeys(timeoutMs, keys);
  if (input == TtyInput::HangUp) {
    EndOnHangUp();
  }
  if (unseen && !keys.empty()) {
    beep();
    keys.clear();
  }
  for (PcKey key : keys) {
    KeyboardPush(key);
  }
  if (input == TtyInput::Resized) {
    TtyRepaintAll();
  }
  if (input == TtyInput::Resized || input == TtyInput::ViewMoved) {
    TtyPresent();
  }
  return !keys.empty();
}

void RestoreAtExit() {
  TtyRestore();
}

// The glyphs of code page 437 need a UTF-8 character set; the user's own is
// kept when it is one. Only the character set is taken from the user: numbers
// are written and read with a decimal point whatever the user's locale.
void UseUtf8Locale() {
  setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    setlocale(LC_CTYPE, "C.UTF-8");
  }
}

}  // namespace

bool TtyStart(FILE* in, FILE* out) {
  UseUtf8Locale();
  TtyGuardTerminal(fileno(out));
  State.screen = newterm(nullptr, out, in);
  if (State.screen == nullptr) {
    TtyMarkRestored();
    return false;
  }
  set_term(State.screen);
  State.output = out;
  const char* placeCursor = tigetstr("cup");
  if (placeCursor == nullptr || placeCursor == reinterpret_cast<char*>(-1)) {
    endwin();  // a terminal that cannot place its cursor cannot show the PC screen
    TtyMarkRestored();
    return false;
  }
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  typeahead(-1);  // finish each update in one write instead of breaking off for typed keys
  TtyKeysInit(fileno(in));
  TtyQueryTerminal(fileno(in), fileno(out));  // keys typed meanwhile go back to ncurses
  TtyFrameAttach(out);
  TtyGraphicsAttach(fileno(out));
  TtyScreenInit();
  const char* enterAlternate = tigetstr("smcup");
  State.alternateScreen = enterAlternate != nullptr &&
                          enterAlternate != reinterpret_cast<char*>(-1) && enterAlternate[0] != 0;
  MouseInstall(TtyModesStart(out));
  TtyPrepareReset((TtyCursorStyleReset() + TtyModesReset()).c_str());
  TtyLinkHost();
  VideoReset();
  State.started = true;
  std::atexit(RestoreAtExit);
  return true;
}

void TtyRestore() {
  if (!State.started || TtyRestored()) {
    return;
  }
  TtyMarkRestored();
  const char* styleReset = TtyCursorStyleReset();
  if (styleReset[0] != 0) {
    putp(styleReset);
  }
  TtyModesEnd();
  curs_set(1);
  endwin();
}

void TtyFinish() {
  bool running = State.started && !TtyRestored();
  if (running && !State.alternateScreen) {
    TtyPresent();  // the terminal's one screen keeps the last page as shown
  }
  TtyRestore();
  bool showPage = running && State.alternateScreen;
  if (showPage) {
    std::string page = PageText();
    fwrite(page.data(), 1, page.size(), State.output);
    fflush(State.output);
  }
}

namespace {

void PollKeys(int timeoutMs) {
  TtyPresent();
  if (timeoutMs == 0 && ++State.emptyPolls > kBusyPolls) {
    timeoutMs = kBusySleepMs;
  }
  if (GatherKeys(timeoutMs)) {
    State.emptyPolls = 0;
  }
}

void PollBreak() {
  auto now = std::chrono::steady_clock::now();
  if (now - State.lastBreakPoll < kBreakPollMs) {
    return;
  }
  State.lastBreakPoll = now;
  GatherKeys(0);
}

void Sleep(unsigned ms) {
  TtyPresent();
  State.emptyPolls = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) {
      break;
    }
    GatherKeys(static_cast<int>(left));
  }
}

uint64_t ClockMs() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - State.startTime)
                                   .count());
}

void Bell() {
  beep();
}

// A terminal has no speaker: a tone is heard as the bell when it starts.
void Tone(unsigned hz) {
  if (hz > 0) {
    beep();
  }
}

// Sent at once, between frames: the clipboard is the terminal's, not the screen's.
void CopyText(const std::string& text) {
  fflush(State.output);
  WriteAllBytes(fileno(State.output), TtyClipboardSequence(Cp437ToUtf8(text)));
}

[[noreturn]] void Exit(int code, const std::string& message) {
  TtyRestore();
  if (!message.empty()) {
    std::string text = Cp437ToUtf8(message) + "\n";
    fwrite(text.data(), 1, text.size(), stdout);
  }
  fflush(stdout);
  std::exit(code);
}

}  // namespace

void TtyLinkHost() {
  SetHostLink({.pollKeys = PollKeys,
               .pollBreak = PollBreak,
               .sleepFor = Sleep,
               .clockMs = ClockMs,
               .ringBell = Bell,
               .setTone = Tone,
               .graphicsAvailable = TtyGraphicsAvailable,
               .copyText = CopyText,
               .leave = Exit});
}
