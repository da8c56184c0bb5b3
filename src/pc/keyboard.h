/*
 * The PC keyboard: a queue of keys, each a character code and a scan code
 * (character 0 for extended keys: cursor, function and Alt keys).
 *
 * The host pushes keys as the terminal delivers them; the system takes them
 * through the BIOS service (both codes in one call) or through the console
 * layer (an extended key as 0, then its scan code). An empty queue hands
 * control to the host until a key arrives.
 *
 * Ctrl-Break and Ctrl-C also raise the break flag, as the BIOS and DOS do.
 * A program busy computing asks KeyboardBreakCheck, DOS's break check, which
 * takes the break keys out of the queue; a program reading keys gets them as
 * keys, and reading one lowers the flag.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/input_types.h"

// Scan codes of the keys the system knows by name.
namespace scan {
inline constexpr uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C;
inline constexpr uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F;
inline constexpr uint8_t F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
inline constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D;
inline constexpr uint8_t End = 0x4F, Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;
inline constexpr uint8_t ShiftF1 = 0x54, CtrlF1 = 0x5E, AltF1 = 0x68;  // F1..F10 follow in order
inline constexpr uint8_t CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPgDn = 0x76;
inline constexpr uint8_t CtrlHome = 0x77, CtrlPgUp = 0x84;
inline constexpr uint8_t AltQ = 0x10, AltW = 0x11, AltE = 0x12, AltR = 0x13, AltT = 0x14;
inline constexpr uint8_t AltY = 0x15, AltU = 0x16, AltI = 0x17, AltO = 0x18, AltP = 0x19;
inline constexpr uint8_t AltA = 0x1E, AltS = 0x1F, AltD = 0x20, AltF = 0x21, AltG = 0x22;
inline constexpr uint8_t AltH = 0x23, AltJ = 0x24, AltK = 0x25, AltL = 0x26, AltZ = 0x2C;
inline constexpr uint8_t AltX = 0x2D, AltC = 0x2E, AltV = 0x2F, AltB = 0x30, AltN = 0x31;
inline constexpr uint8_t Paste = 0xF0;  // no key of a PC keyboard: the paste marker
inline constexpr uint8_t AltM = 0x32, Alt1 = 0x78, AltMinus = 0x82,
                         AltEquals = 0x83;  // Alt-1..Alt-0 follow
}  // namespace scan

// Host side: append a key to the queue.
void KeyboardPush(PcKey key);

// Ctrl-C (character 3) or Ctrl-Break (the BIOS's 0x0000).
bool IsBreakKey(PcKey key);

// DOS's break check, for a long computation: lets the host deliver the keys
// typed meanwhile (HostPollBreak), then answers whether a break key came
// since the last check or key read, taking the break keys out of the queue.
bool KeyboardBreakCheck();

// Whether a break key came since the last break check or key read (the
// flag KeyboardBreakCheck answers), without taking it.
bool KeyboardBreakPending();

// BIOS service 0x01: is a key waiting? Lets the host deliver pending input first.
bool BiosKeyReady();

// BIOS service 0x00: the next key, both codes; waits for one.
PcKey BiosReadKey();

// Number of keys in the queue (for tests and the host).
int KeyboardQueued();

// Empties the queue.
void KeyboardClear();

// Pasted text (the terminal's bracketed paste, which the host asks for only
// in the extended mode). The host hands over the text, then pushes a marker
// key, the extended key scan::Paste, in its place among the keys. A reader that
// takes pastes (KeyboardTakePastes(true), the text line) reads the marker
// and then its text, which the input tap hears as typed keys; for every
// other reader the marker rings the bell and is dropped with its text, so
// that pasted text never becomes keys.
void KeyboardAddPasteText(const std::string& text);
void KeyboardTakePastes(bool take);
// The text of the marker just read (code page 437).
std::string KeyboardPasteText();

// Rows of a US keyboard: characters in key order and the scan code of the
// first key of the row; shifted characters have rows of their own.
struct UsKeyRow {
  char chars[13];
  uint8_t firstScan;
};

inline constexpr UsKeyRow kUsKeyRows[] = {
    {"1234567890-=", 0x02},
    {"!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", 0x10},
    {"QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", 0x1E},
    {"ASDFGHJKL:\"~", 0x1E},
    {"\\", 0x2B},
    {"|", 0x2B},
    {"zxcvbnm,./", 0x2C},
    {"ZXCVBNM<>?", 0x2C},
    {" ", 0x39},
};

// Scan code of the key that types the printable character ch, or 0.
constexpr uint8_t PrintableScan(uint8_t ch) {
  for (const UsKeyRow& row : kUsKeyRows) {
    for (size_t at = 0; row.chars[at] != 0; ++at) {
      if (row.chars[at] == static_cast<char>(ch)) {
        return static_cast<uint8_t>(row.firstScan + at);
      }
    }
  }
  return 0;
}

// Scan code of an Alt+letter ('A'..'Z'), or 0.
constexpr uint8_t AltLetterScan(char letter) {
  if (letter < 'A' || letter > 'Z') {
    return 0;
  }
  return PrintableScan(static_cast<uint8_t>(letter));
}

// The key of a US keyboard that types character ch (control characters as
// Ctrl+letter, Enter 13, Tab 9, Backspace 8, Esc 27); codes above 127 come
// with scan code 0, as typed on the numeric pad with Alt.
constexpr PcKey CharKey(uint8_t ch) {
  switch (ch) {
    case 8:
      return {8, scan::Backspace};
    case 9:
      return {9, scan::Tab};
    case 13:
      return {13, scan::Enter};
    case 27:
      return {27, scan::Esc};
    default:
      break;
  }
  if (ch >= 1 && ch <= 26) {
    return {ch, PrintableScan(static_cast<uint8_t>('a' + ch - 1))};
  }
  return {ch, ch < 128 ? PrintableScan(ch) : uint8_t{0}};
}

// The extended key with this scan code (character 0).
constexpr PcKey ExtendedKey(uint8_t scanCode) {
  return PcKey{0, scanCode};
}
