/*
 * Turns bytes into padded base64 and wraps that in the terminal's clipboard sequence; the text is
 * returned, and sending it is left to the caller.
 */
#include "host/tty/tty_clipboard.h"

#include <cstdint>

std::string TtyBase64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) {
      group |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    }
    if (i + 2 < bytes.size()) {
      group |= static_cast<uint8_t>(bytes[i + 2]);
    }
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    // A short last group is padded: "M" (4D hex) gives the digits 19 and 16, so "TQ==", and two
    // bytes give three digits and one "=".
    text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

std::string TtyClipboardSequence(std::string_view utf8) {
  return "\x1b]52;c;" + TtyBase64(utf8) + "\x07";
}
