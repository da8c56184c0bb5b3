/*
 * The key-name table and the parser and writer of the notation. The table
 * lists each key once under the name the recorder writes, then aliases;
 * lookups are by lower-case name.
 */
#include "host/script/script_notation.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/script/script_host.h"
#include "pc/code_page_437.h"

namespace {

// Names are stored in an array inside the entry, not by pointer, so that the table can be built at
// compile time from joined parts. A name may have seven characters at most, since the eighth byte
// is its end.
struct KeyName {
  char name[8];  // the longest, "C-Right", and its end
  PcKey key;
};

// The terms follow the groups BuildTable adds: fixed names, four rows of ten function keys, Alt
// letters, Alt digits, the two Alt signs and Ctrl letters, 128 in all. A key added to a group must
// be counted here too.
constexpr int kNamedKeys = 24 + 4 * 10 + 26 + 10 + 2 + 26;

// The table as it is filled, at compile time.
struct KeyNames {
  // The zero fill matters: Add copies only the characters, so each name's closing zero comes from
  // here.
  std::array<KeyName, kNamedKeys> entries{};
  int count = 0;

  // Adds key under the name its parts make.
  constexpr void Add(std::initializer_list<std::string_view> parts, PcKey key) {
    // One entry too many would index past the array, which a constant expression may not do, so
    // the build fails; one too few is caught by the assertion below the table.
    KeyName& entry = entries[count++];
    size_t at = 0;
    for (std::string_view part : parts) {
      for (char c : part) {
        entry.name[at++] = c;
      }
    }
    entry.key = key;
  }
};

// The order of the groups is part of the result. InputNotation writes the first name whose key
// matches, so where a Ctrl letter gives the same key as a fixed name, the fixed name is written.
// The recorder tests for the text "<Enter>" to end its lines, so that name must stay ahead of any
// alias.
constexpr KeyNames BuildTable() {
  constexpr struct {
    std::string_view name;
    PcKey key;
  } kFixed[] = {
      {"Enter", kEnterKey},       {"Esc", kEscKey},
      {"Tab", kTabKey},           {"BS", kBackspaceKey},
      {"Del", kDelKey},           {"Ins", kInsKey},
      {"Space", CharKey(' ')},    {"Up", kUpKey},
      {"Down", kDownKey},         {"Left", kLeftKey},
      {"Right", kRightKey},       {"Home", kHomeKey},
      {"End", kEndKey},           {"PgUp", kPgUpKey},
      {"PgDn", kPgDnKey},         {"C-Left", kCtrlLeftKey},
      {"C-Right", kCtrlRightKey}, {"C-Home", kCtrlHomeKey},
      {"C-End", kCtrlEndKey},     {"C-PgUp", kCtrlPgUpKey},
      {"C-PgDn", kCtrlPgDnKey},   {"C-Break", kCtrlBreakKey},
      {"lt", CharKey('<')},       {"Hash", CharKey('#')},
  };
  constexpr struct {
    std::string_view prefix;
    // The ten keys of a row have consecutive scan codes from this one: F1 is firstScan itself, F10
    // is firstScan + 9.
    uint8_t firstScan;
  } kFunctionRows[] = {
      {"", scan::F1}, {"S-", scan::ShiftF1}, {"C-", scan::CtrlF1}, {"A-", scan::AltF1}};
  // The "0" serves only the Alt digits; the function keys use 1 to 10.
  constexpr std::string_view kNumbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  KeyNames table;
  for (const auto& fixed : kFixed) {
    table.Add({fixed.name}, fixed.key);
  }
  for (const auto& row : kFunctionRows) {
    for (int n = 1; n <= 10; ++n) {
      table.Add({row.prefix, "F", kNumbers[n]},
                ExtendedKey(static_cast<uint8_t>(row.firstScan + n - 1)));
    }
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    table.Add({"A-", {&letter, 1}},
              ExtendedKey(AltLetterScan(static_cast<char>(letter - 'a' + 'A'))));
  }
  // The scan codes run in the order 1 to 9, then 0, so digit 10 is named "A-0" and gets Alt1 + 9.
  for (int digit = 1; digit <= 10; ++digit) {
    table.Add({"A-", kNumbers[digit % 10]},
              ExtendedKey(static_cast<uint8_t>(scan::Alt1 + digit - 1)));
  }
  table.Add({"A--"}, ExtendedKey(scan::AltMinus));
  table.Add({"A-="}, kAltEqualsKey);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    // Ctrl with a letter is its place in the alphabet: "C-a" is character 1, "C-z" is 26.
    table.Add({"C-", {&letter, 1}}, CharKey(static_cast<uint8_t>(letter - 'a' + 1)));
  }
  return table;
}

constexpr KeyNames kKeyNames = BuildTable();
static_assert(kKeyNames.count == kNamedKeys);

// Changes ASCII letters only, whatever the locale; other bytes pass unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lower;
}

bool SameKey(PcKey a, PcKey b) {
  return a.ch == b.ch && a.scan == b.scan;
}

constexpr struct {
  char name[11];
  MouseAction action;
} kMouseNames[] = {
    {"Click", MouseAction::LeftPress},
    {"RightClick", MouseAction::RightPress},
    {"WheelUp", MouseAction::WheelUp},
    {"WheelDown", MouseAction::WheelDown},
};

// A hexadecimal byte of one or two digits.
bool HexByte(std::string_view text, uint8_t& value) {
  // The limit of two digits keeps the result within a byte. Only lower-case digits are known, so
  // callers pass lowered text: "e0" gives 14 * 16 + 0 = 224.
  if (text.empty() || text.size() > 2) {
    return false;
  }
  unsigned v = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) {
      return false;
    }
    v = v * 16 + static_cast<unsigned>(digit);
  }
  value = static_cast<uint8_t>(v);
  return true;
}

bool Decimal(std::string_view text, int limit, uint8_t& value) {
  if (text.empty() || text.size() > 2) {
    return false;
  }
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    v = v * 10 + (c - '0');
  }
  // The value is stored before its range is checked, so it counts only when the answer is true.
  // With a limit of 80, "05" gives 5, while "0" and "81" are refused.
  value = static_cast<uint8_t>(v);
  return v >= 1 && v <= limit;
}

// COL,ROW on the 80 x 25 page.
bool MouseName(std::string_view lower, InputEvent& event) {
  for (const auto& mouse : kMouseNames) {
    // The colon is part of the match, and substr cuts short names without throwing.
    std::string prefix = Lower(mouse.name) + ":";
    if (lower.substr(0, prefix.size()) != prefix) {
      continue;
    }
    std::string_view place = lower.substr(prefix.size());
    size_t comma = place.find(',');
    // The event is already changed when the place turns out bad, as in "click:81,5"; callers must
    // not use it after false.
    event.kind = InputEvent::Kind::Mouse;
    event.mouse.action = mouse.action;
    return comma != std::string_view::npos &&
           Decimal(place.substr(0, comma), 80, event.mouse.column) &&
           Decimal(place.substr(comma + 1), 25, event.mouse.row);
  }
  return false;
}

bool NamedInput(std::string_view name, InputEvent& event) {
  std::string lower = Lower(name);
  // Starting afresh keeps mouse data of an earlier input out of this one; the key branches below
  // set only the key and leave the default kind.
  event = InputEvent{};
  if (lower == "break") {
    event.kind = InputEvent::Kind::Break;
    return true;
  }
  uint8_t byte = 0;
  if (lower.starts_with("char:") && HexByte(std::string_view(lower).substr(5), byte)) {
    event.key = CharKey(byte);
    return true;
  }
  if (lower.starts_with("scan:") && HexByte(std::string_view(lower).substr(5), byte)) {
    event.key = ExtendedKey(byte);
    return true;
  }
  if (MouseName(lower, event)) {
    return true;
  }
  for (const KeyName& entry : kKeyNames.entries) {
    if (Lower(entry.name) == lower) {
      event.key = entry.key;
      return true;
    }
  }
  return false;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

ScriptParser::Step ScriptParser::Take(char byte, InputEvent& event, ScriptError& error) {
  if (mode_ == Mode::Faulted) {
    error = fault_;
    return Step::Fault;
  }
  // A line end is handled before the mode is looked at, because it closes a comment but is a fault
  // inside a name or a character.
  if (byte == '\n') {
    return EndLine(error);
  }
  switch (mode_) {
    case Mode::Comment:
      return Step::Nothing;
    case Mode::Name:
      return NameByte(byte, event, error);
    case Mode::Character:
      return CharacterByte(byte, event, error);
    default:
      return StartKey(byte, event, error);
  }
}

bool ScriptParser::Finish(ScriptError& error) {
  if (mode_ == Mode::Faulted) {
    error = fault_;
    return false;
  }
  // The end of the text is checked as a line end, which would advance the count; putting it back
  // keeps Line() on the last line.
  int line = line_;
  bool whole = EndLine(error) != Step::Fault;
  line_ = line;
  return whole;
}

ScriptParser::Step ScriptParser::StartKey(char byte, InputEvent& event, ScriptError& error) {
  // Columns count characters, not bytes: the following bytes of a UTF-8 character go to
  // CharacterByte, which leaves the column alone.
  ++column_;
  keyColumn_ = column_;
  if (byte == ' ' || byte == '\t' || byte == '\r') {
    return Step::Nothing;
  }
  if (byte == '#') {
    mode_ = Mode::Comment;
    return Step::Nothing;
  }
  if (byte == '<') {
    mode_ = Mode::Name;
    name_.clear();
    nameLength_ = 0;
    return Step::Nothing;
  }
  int extra = Utf8FollowingBytes(static_cast<uint8_t>(byte));
  if (extra < 0) {
    return Fail(column_, "invalid UTF-8", error);
  }
  character_.assign(1, byte);
  characterLength_ = extra + 1;
  if (extra > 0) {
    mode_ = Mode::Character;
    return Step::Nothing;
  }
  return EndCharacter(event, error);
}

ScriptParser::Step ScriptParser::NameByte(char byte, InputEvent& event, ScriptError& error) {
  ++column_;  // a name's characters are ASCII or refused, one column a byte
  if (byte != '>') {
    if (name_.size() < kShownName) {
      name_ += byte;
    }
    // Counts past the bytes kept, so that a name of 65 bytes is refused as too long and shown with
    // "..." instead of being looked up by its first 64.
    ++nameLength_;
    return Step::Nothing;
  }
  std::string shown = nameLength_ > name_.size() ? name_ + "..." : name_;
  if (nameLength_ > name_.size() || !NamedInput(name_, event)) {
    return Fail(keyColumn_, "unknown key name <" + shown + ">", error);
  }
  mode_ = Mode::Between;
  return Step::Input;
}

ScriptParser::Step ScriptParser::CharacterByte(char byte, InputEvent& event, ScriptError& error) {
  // Each following byte of a UTF-8 character has the form 10xxxxxx.
  if ((static_cast<uint8_t>(byte) & 0xC0) != 0x80) {
    return Fail(keyColumn_, "invalid UTF-8", error);
  }
  character_ += byte;
  if (static_cast<int>(character_.size()) < characterLength_) {
    return Step::Nothing;
  }
  return EndCharacter(event, error);
}

ScriptParser::Step ScriptParser::EndCharacter(InputEvent& event, ScriptError& error) {
  size_t at = 0;
  char32_t c = 0;
  if (!DecodeUtf8(character_, at, c)) {
    return Fail(keyColumn_, "invalid UTF-8", error);
  }
  int code = UnicodeToCp437(c);
  if (code < 0) {
    // A control character is shown by its number alone, so that none is written raw into the
    // message; others appear as in "€ (U+20AC)".
    std::string shown =
        c < 0x20 || c == 0x7F ? CodePoint(c) : character_ + " (" + CodePoint(c) + ")";
    return Fail(keyColumn_, "character " + shown + " is not in code page 437", error);
  }
  event = {InputEvent::Kind::Key, CharKey(static_cast<uint8_t>(code)), {}};
  mode_ = Mode::Between;
  return Step::Input;
}

ScriptParser::Step ScriptParser::EndLine(ScriptError& error) {
  if (mode_ == Mode::Name) {
    std::string shown = nameLength_ > name_.size() ? name_ + "..." : name_;
    return Fail(keyColumn_, "unclosed key name <" + shown, error);
  }
  if (mode_ == Mode::Character) {
    return Fail(keyColumn_, "invalid UTF-8", error);
  }
  mode_ = Mode::Between;
  // The line advances only after the checks above, so a key left open is reported on the line
  // where it began.
  ++line_;
  column_ = 0;
  return Step::Nothing;
}

ScriptParser::Step ScriptParser::Fail(int column, std::string message, ScriptError& error) {
  // There is no way out of this mode except a new parser; Take and Finish then repeat the stored
  // fault.
  mode_ = Mode::Faulted;
  fault_ = {line_, column, std::move(message)};
  error = fault_;
  return Step::Fault;
}

// Inputs are appended to events, and those read before a fault stay there when the answer is
// false.
bool ParseScriptText(std::string_view text, std::vector<InputEvent>& events, ScriptError& error) {
  ScriptParser parser;
  InputEvent event;
  for (char byte : text) {
    ScriptParser::Step step = parser.Take(byte, event, error);
    if (step == ScriptParser::Step::Fault) {
      return false;
    }
    if (step == ScriptParser::Step::Input) {
      events.push_back(event);
    }
  }
  return parser.Finish(error);
}

std::string InputNotation(const InputEvent& event) {
  char text[64];
  if (event.kind == InputEvent::Kind::Break) {
    return "<Break>";
  }
  if (event.kind == InputEvent::Kind::Mouse) {
    const char* name = "Click";
    for (const auto& mouse : kMouseNames) {
      if (mouse.action == event.mouse.action) {
        name = mouse.name;
      }
    }
    std::snprintf(text, sizeof text, "<%s:%d,%d>", name, event.mouse.column, event.mouse.row);
    return text;
  }
  PcKey key = event.key;
  // A character stands for itself only if the parser would read the same key back. Blanks, '<' and
  // '#' have other meanings in the notation, a key whose scan code differs from CharKey's is not
  // the same key, and the character must survive the way to Unicode and back.
  bool plain = key.ch > ' ' && key.ch != '<' && key.ch != '#' && key.ch != 0x7F && key.ch != 0xFF &&
               SameKey(key, CharKey(key.ch)) && UnicodeToCp437(Cp437ToUnicode(key.ch)) == key.ch;
  if (plain) {
    return Cp437ToUtf8(std::string(1, static_cast<char>(key.ch)));
  }
  for (const KeyName& entry : kKeyNames.entries) {
    if (SameKey(entry.key, key)) {
      return std::string("<") + entry.name + ">";
    }
  }
  // With no character the key is known by its scan code: scan code 0x3B without a name would be
  // written "<scan:3B>".
  if (key.ch == 0) {
    std::snprintf(text, sizeof text, "<scan:%02X>", key.scan);
  } else {
    std::snprintf(text, sizeof text, "<char:%02X>", key.ch);
  }
  return text;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> names;
  for (const KeyName& entry : kKeyNames.entries) {
    names.push_back(entry.name);
  }
  return names;
}
