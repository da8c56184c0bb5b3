// The session fuzzer's byte notation of keys, shared with the replay tool
// (tests/replay): one byte one PC key.
#pragma once

#include <cstdint>
#include <vector>

#include "host/script/script_host.h"

// The extended keys the bytes from 128 up stand for, in order: cursor keys
// and their Ctrl forms, F1..F10 plain and with Shift, Ctrl and Alt, Alt
// letters and digits, two unknown keys, and a few code page 437 characters
// the menus know.
inline std::vector<PcKey> SessionExtendedKeys() {
  std::vector<PcKey> keys = {kUpKey,       kDownKey,      kLeftKey,
                             kRightKey,    kHomeKey,      kEndKey,
                             kPgUpKey,     kPgDnKey,      kInsKey,
                             kDelKey,      kCtrlLeftKey,  kCtrlRightKey,
                             kCtrlHomeKey, kCtrlEndKey,   kCtrlPgUpKey,
                             kCtrlPgDnKey, kAltEqualsKey, ExtendedKey(scan::AltMinus)};
  for (int n = 1; n <= 10; n++) {
    keys.push_back(FunctionKey(n));
    keys.push_back(ShiftFunctionKey(n));
    keys.push_back(CtrlFunctionKey(n));
    keys.push_back(AltFunctionKey(n));
    keys.push_back(ExtendedKey(static_cast<uint8_t>(scan::Alt1 + n - 1)));
  }
  for (char letter = 'A'; letter <= 'Z'; letter++) {
    keys.push_back(AltKey(letter));
  }
  // F11 and F12: keys the program does not know.
  keys.push_back(ExtendedKey(0x85));
  keys.push_back(ExtendedKey(0x86));
  // Characters of the menus' hot keys (alpha, Gamma) and of the box frames.
  for (uint8_t ch : {0xE0, 0xE2, 0xE3, 0xEE, 0xB3, 0xC4, 0xCD, 0xFF}) {
    keys.push_back(PcKey{ch, 0});
  }
  return keys;
}

// Bytes 32..126 type their character; NUL, CR and LF are Enter and DEL is
// Backspace; the other control bytes are the keys that type them.
inline void BuildSessionKeyTable(PcKey (&keyOfByte)[256]) {
  for (int b = 0; b < 128; b++) {
    keyOfByte[b] = CharKey(static_cast<uint8_t>(b));
  }
  keyOfByte[10] = kEnterKey;
  keyOfByte[13] = kEnterKey;
  keyOfByte[0] = kEnterKey;
  keyOfByte[127] = kBackspaceKey;
  const std::vector<PcKey> extended = SessionExtendedKeys();
  for (int b = 128; b < 256; b++) {
    keyOfByte[b] = extended[(b - 128) % extended.size()];
  }
}
