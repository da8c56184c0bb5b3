/*
 * The scripted host used by tests: keys come from a script instead of a
 * terminal, time is a virtual clock that only waits advance, and nothing is
 * drawn; a test reads the video memory instead.
 *
 * Script keys reach the keyboard queue one at a time, whenever the system
 * polls the keyboard and its queue is empty, as if typed while it waits. A
 * break key (Ctrl-C, Ctrl-Break) next in the script also arrives while the
 * system computes, at its break check, as if pressed then.
 * When the system waits for a key and the script is used up, the host
 * throws ScriptEnded; HostExit throws ScriptExit. Both end a session.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/input_event.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

struct ScriptEnded {};

struct ScriptExit {
  int code = 0;
  std::string message;
};

// Power-on state: this host linked to the PC, video reset, console reset,
// keyboard and script empty, clock at 0, counters at 0, graphics off and
// available, a mouse installed.
void ScriptReset();

// Makes this host the one the emulated PC calls (ScriptReset does it).
void ScriptLinkHost();

// From now on HostGraphicsAvailable answers no, giving reason.
void ScriptSetGraphicsUnavailable(const std::string& reason);

void ScriptPushKey(PcKey key);
void ScriptPushKeys(const std::vector<PcKey>& keys);
// A mouse event, handed to the mouse driver in its turn among the keys.
void ScriptPushMouse(MouseEvent event);

// Any input, a break key given as <Break> included.
void ScriptPushInput(const InputEvent& event);

// Where more input comes from when the pushed input is used up: next
// answers the next event, or false when there is none; line, when given,
// answers the source line of the event next gave last.
void ScriptSetSource(bool (*next)(InputEvent& event), int (*line)() = nullptr);

// The source line of the last input handed over; 0 before any, or when it
// was pushed.
int ScriptHandedLine();

// The <Break> inputs handed over since ScriptReset.
int ScriptBreaksHanded();

// Hand input over only when the system waits for a key (as a user who waits
// for the program types): a test whether a key is waiting then finds none,
// and a Ctrl-C key arrives only at a wait; <Break> still comes at a break
// check. Off after ScriptReset: each poll of an empty keyboard takes a key.
void ScriptHandOverOnWait(bool onWait);

// Keys not yet handed to the keyboard.
int ScriptKeysLeft();

// Break checks the system made (HostPollBreak) since ScriptReset.
int ScriptBreakPolls();

// A check made before each script key is handed over (none after
// ScriptReset): answering false ends the session as if the script were
// used up. Lets a fuzzer bound the work one session may do.
void ScriptSetKeyCheck(bool (*check)());

// Named keys for scripts.
PcKey AltKey(char letter);      // Alt+'A'..'Z'
PcKey FunctionKey(int n);       // F1..F10
PcKey ShiftFunctionKey(int n);  // Shift+F1..F10
PcKey CtrlFunctionKey(int n);   // Ctrl+F1..F10
PcKey AltFunctionKey(int n);    // Alt+F1..F10
inline constexpr PcKey kEnterKey{13, scan::Enter};
inline constexpr PcKey kCtrlCKey{3, 0x2E};
inline constexpr PcKey kCtrlBreakKey{0, 0};
inline constexpr PcKey kEscKey{27, scan::Esc};
inline constexpr PcKey kTabKey{9, scan::Tab};
inline constexpr PcKey kBackspaceKey{8, scan::Backspace};
inline constexpr PcKey kUpKey{0, scan::Up};
inline constexpr PcKey kDownKey{0, scan::Down};
inline constexpr PcKey kLeftKey{0, scan::Left};
inline constexpr PcKey kRightKey{0, scan::Right};
inline constexpr PcKey kHomeKey{0, scan::Home};
inline constexpr PcKey kEndKey{0, scan::End};
inline constexpr PcKey kPgUpKey{0, scan::PgUp};
inline constexpr PcKey kPgDnKey{0, scan::PgDn};
inline constexpr PcKey kInsKey{0, scan::Ins};
inline constexpr PcKey kDelKey{0, scan::Del};
inline constexpr PcKey kCtrlLeftKey{0, scan::CtrlLeft};
inline constexpr PcKey kCtrlRightKey{0, scan::CtrlRight};
inline constexpr PcKey kCtrlHomeKey{0, scan::CtrlHome};
inline constexpr PcKey kCtrlEndKey{0, scan::CtrlEnd};
inline constexpr PcKey kCtrlPgUpKey{0, scan::CtrlPgUp};
inline constexpr PcKey kCtrlPgDnKey{0, scan::CtrlPgDn};
inline constexpr PcKey kAltEqualsKey{0, scan::AltEquals};

// What the session did with time and sound.
uint64_t ScriptClockMs();
int ScriptBellCount();
// The last text handed to the clipboard (HostCopyText), code page 437.
const std::string& ScriptCopiedText();
int ScriptToneCount();        // tones started (HostTone with hz > 0)
unsigned ScriptLastToneHz();  // frequency of the last tone started
bool ScriptToneSounding();    // a tone started and not yet stopped
uint64_t ScriptSleptMs();     // total of all waits
