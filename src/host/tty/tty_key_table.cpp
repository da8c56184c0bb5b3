/*
 * The key table. Each entry names a terminal key the way ncurses knows it:
 * a fixed ncurses key code, an extended terminfo name (kLFT5 ...), or a
 * literal escape sequence. TtyKeyTableInit resolves every entry to an
 * ncurses code (defining codes for sequences the terminal's entry lacks)
 * and fills the code -> PC key maps used on input.
 */
#include "host/tty/tty_key_table.h"

#include <cctype>
#include <map>

#include <ncurses.h>
#include <term.h>

#include "host/tty/tty_modes.h"
#include "pc/code_page_437.h"

namespace {

struct KeyEntry {
  int code;          // a fixed ncurses key code, or 0
  char name[6];      // an extended terminfo key name, or ""
  char sequence[8];  // a literal sequence, or ""
  uint8_t scanCode;
};

constexpr KeyEntry kKeyTable[] = {
    {KEY_UP, "", "", scan::Up},
    {KEY_DOWN, "", "", scan::Down},
    {KEY_LEFT, "", "", scan::Left},
    {KEY_RIGHT, "", "", scan::Right},
    {KEY_HOME, "", "", scan::Home},
    {KEY_END, "", "", scan::End},
    {KEY_A1, "", "", scan::Home},
    {KEY_C1, "", "", scan::End},
    {KEY_FIND, "", "", scan::Home},
    {KEY_SELECT, "", "", scan::End},
    {KEY_PPAGE, "", "", scan::PgUp},
    {KEY_NPAGE, "", "", scan::PgDn},
    {KEY_A3, "", "", scan::PgUp},
    {KEY_C3, "", "", scan::PgDn},
    {KEY_IC, "", "", scan::Ins},
    {KEY_DC, "", "", scan::Del},
    {0, "", "\033[A", scan::Up},
    {0, "", "\033[B", scan::Down},
    {0, "", "\033[C", scan::Right},
    {0, "", "\033[D", scan::Left},
    {0, "", "\033OA", scan::Up},
    {0, "", "\033OB", scan::Down},
    {0, "", "\033OC", scan::Right},
    {0, "", "\033OD", scan::Left},
    {0, "", "\033[2~", scan::Ins},
    {0, "", "\033[3~", scan::Del},
    {0, "", "\033[5~", scan::PgUp},
    {0, "", "\033[6~", scan::PgDn},
    {0, "", "\033OP", scan::F1},
    {0, "", "\033OQ", scan::F2},
    {0, "", "\033OR", scan::F3},
    {0, "", "\033OS", scan::F4},
    {0, "", "\033[1~", scan::Home},
    {0, "", "\033[4~", scan::End},
    {0, "", "\033[7~", scan::Home},
    {0, "", "\033[8~", scan::End},
    {0, "", "\033[H", scan::Home},
    {0, "", "\033[F", scan::End},
    {0, "", "\033OH", scan::Home},
    {0, "", "\033OF", scan::End},
    {0, "kLFT5", "\033[1;5D", scan::CtrlLeft},
    {0, "kRIT5", "\033[1;5C", scan::CtrlRight},
    {0, "kEND5", "\033[1;5F", scan::CtrlEnd},
    {0, "kHOM5", "\033[1;5H", scan::CtrlHome},
    {0, "kPRV5", "\033[5;5~", scan::CtrlPgUp},
    {0, "kNXT5", "\033[6;5~", scan::CtrlPgDn},
};

// Shift-Up and Shift-Down, which move the view (tty_view) up and down and
// reach no PC: their terminfo names, and the sequences of xterm and rxvt for
// entries that lack them.
constexpr KeyEntry kViewKeyTable[] = {
    {KEY_SR, "kUP", "\033[1;2A", scan::Up},
    {KEY_SF, "kDN", "\033[1;2B", scan::Down},
    {0, "", "\033[a", scan::Up},
    {0, "", "\033[b", scan::Down},
};

// Function key numbers of the xterm convention: F13.. Shift, F25.. Ctrl,
// F49.. Alt, each for F1 to F10.
struct FunctionBlock {
  int firstKey;
  uint8_t firstScan;
};
constexpr FunctionBlock kFunctionBlocks[] = {{1, scan::F1},
                                             {13, scan::ShiftF1},
                                             {25, scan::CtrlF1},
                                             {49, scan::AltF1}};

// The maps and the UTF-8 sequence being assembled, reset whole.
struct KeyTableState {
  std::map<int, PcKey> codeKeys;
  std::map<int, PcKey> viewKeys;
  int nextOwnCode = 0;
  char32_t utf8Char = 0;
  int utf8Left = 0;
};
KeyTableState State;

// ncurses numbers the terminal's own extended keys (kDN5, kLFT5, ...) from
// KEY_MAX + 1 on; the codes defined here for other sequences follow them.
constexpr int kExtendedCodeSearch = 4096;

int FirstFreeCode() {
  int first = KEY_MAX + 1;
  for (int code = KEY_MAX + 1; code <= KEY_MAX + kExtendedCodeSearch; ++code) {
    if (has_key(code)) {
      first = code + 1;
    }
  }
  return first;
}

int CodeOfSequence(const char* sequence) {
  if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1) || sequence[0] == 0) {
    return 0;
  }
  int code = key_defined(sequence);
  if (code > 0) {
    return code;
  }
  if (code < 0) {
    return 0;  // a prefix of a longer known sequence: leave it alone
  }
  code = State.nextOwnCode++;
  define_key(sequence, code);
  return code;
}

void AddEntry(const KeyEntry& entry, std::map<int, PcKey>& codeKeys) {
  PcKey key = ExtendedKey(entry.scanCode);
  if (entry.code != 0) {
    codeKeys.emplace(entry.code, key);
  }
  if (entry.name[0] != 0) {
    int code = CodeOfSequence(tigetstr(entry.name));
    if (code > 0) {
      codeKeys.emplace(code, key);
    }
  }
  int code = CodeOfSequence(entry.sequence);
  if (code > 0) {
    codeKeys.emplace(code, key);
  }
}

bool FunctionKeyOf(int code, PcKey& key) {
  for (const FunctionBlock& block : kFunctionBlocks) {
    int n = code - KEY_F(block.firstKey);
    if (n >= 0 && n < 10) {
      key = ExtendedKey(static_cast<uint8_t>(block.firstScan + n));
      return true;
    }
  }
  return false;
}

// Alt with a plain character: letters, digits, minus and equals.
bool AltCharacterKey(int code, PcKey& key) {
  if (code >= 'a' && code <= 'z') {
    code -= 'a' - 'A';
  }
  uint8_t scanCode = 0;
  if (code >= 'A' && code <= 'Z') {
    scanCode = AltLetterScan(static_cast<char>(code));
  } else if (code >= '1' && code <= '9') {
    scanCode = static_cast<uint8_t>(scan::Alt1 + code - '1');
  } else if (code == '0') {
    scanCode = scan::Alt1 + 9;
  } else if (code == '-') {
    scanCode = scan::AltMinus;
  } else if (code == '=') {
    scanCode = scan::AltEquals;
  }
  key = ExtendedKey(scanCode);
  return scanCode != 0;
}

// A terminal that sets the eighth bit for Alt sends Alt + letter as 0x80 +
// the letter: as a byte of its own, or in UTF-8 as U+00C1..U+00DA and
// U+00E1..U+00FA, which only an xterm that could not be switched to ESC +
// key does (TtyEightBitMeta). Everywhere else those are the letters they
// are (é in a file name).
bool MetaLetterKey(char32_t code, PcKey& key) {
  if (code < 0x80 || code > 0xFF) {
    return false;
  }
  char letter = static_cast<char>(code - 0x80);
  return std::isalpha(static_cast<unsigned char>(letter)) && AltCharacterKey(letter, key);
}

// Bytes from 0x80: UTF-8 lead and continuation bytes, assembled.
bool Utf8Byte(int byte, PcKey& key) {
  if ((byte & 0xC0) == 0x80) {
    if (State.utf8Left == 0) {
      return false;
    }
    State.utf8Char = State.utf8Char << 6 | (byte & 0x3F);
    if (--State.utf8Left > 0) {
      return false;
    }
    if (TtyEightBitMeta() && MetaLetterKey(State.utf8Char, key)) {
      return true;
    }
    int code = UnicodeToCp437(State.utf8Char);
    if (code < 0) {
      return false;
    }
    key = CharKey(static_cast<uint8_t>(code));
    return true;
  }
  State.utf8Left = (byte & 0xE0) == 0xC0   ? 1
                   : (byte & 0xF0) == 0xE0 ? 2
                   : (byte & 0xF8) == 0xF0 ? 3
                                           : 0;
  State.utf8Char = static_cast<char32_t>(byte & (0x3F >> State.utf8Left));
  return false;
}

bool PlainKey(int code, PcKey& key) {
  switch (code) {
    case 10:
    case 13:
    case KEY_ENTER:
      key = CharKey(13);
      return true;
    case 8:
    case 127:
    case KEY_BACKSPACE:
      key = CharKey(8);
      return true;
    case KEY_BTAB:
      key = ExtendedKey(scan::Tab);
      return true;
    default:
      break;
  }
  if (code >= 0 && code < 0x80) {
    State.utf8Left = 0;
    key = CharKey(static_cast<uint8_t>(code));
    return code != 0;
  }
  return code < 0x100 && Utf8Byte(code, key);
}

}  // namespace

void TtyKeyTableInit() {
  State = {};
  State.nextOwnCode = FirstFreeCode();
  for (const KeyEntry& entry : kKeyTable) {
    AddEntry(entry, State.codeKeys);
  }
  for (const KeyEntry& entry : kViewKeyTable) {
    AddEntry(entry, State.viewKeys);
  }
}

bool TtyTranslateKey(int code, bool alt, PcKey& key) {
  if (FunctionKeyOf(code, key)) {
    if (alt && key.scan >= scan::F1 && key.scan <= scan::F10) {
      key.scan = static_cast<uint8_t>(key.scan - scan::F1 + scan::AltF1);
    }
    return true;
  }
  auto known = State.codeKeys.find(code);
  if (known != State.codeKeys.end()) {
    key = known->second;
    return true;
  }
  if (alt && AltCharacterKey(code, key)) {
    return true;
  }
  return PlainKey(code, key);
}

bool TtyViewKey(int code, int& rows) {
  auto viewKey = State.viewKeys.find(code);
  if (viewKey == State.viewKeys.end()) {
    return false;
  }
  rows = viewKey->second.scan == scan::Up ? -1 : 1;
  return true;
}

bool TtyMetaByteKey(int code, PcKey& key) {
  State.utf8Left = 0;
  return MetaLetterKey(static_cast<char32_t>(code), key);
}
