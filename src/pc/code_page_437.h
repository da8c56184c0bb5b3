/*
 * Code page 437, the PC's character set, against Unicode: the glyph the
 * character ROM shows for each of the 256 codes (0 shows as a blank,
 * 1 to 31 as the ROM's symbols, 127 as a house), and the way back for
 * typed characters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(uint8_t code);

// The code page 437 code of a typed character, or -1 when it has none.
// Control characters and the symbols shown for 1 to 31 have none.
int UnicodeToCp437(char32_t c);

// The number of bytes after a UTF-8 lead byte, or -1 for a byte that leads
// no character.
int Utf8FollowingBytes(uint8_t lead);
// One UTF-8 character from text at `at`, which moves past it; false (at
// unchanged) for invalid UTF-8.
bool DecodeUtf8(std::string_view text, size_t& at, char32_t& c);
// UTF-8 text as code page 437: characters it lacks and invalid bytes are
// dropped; tab, CR and LF are kept.
std::string Utf8ToCp437(std::string_view text);

// A byte string of code page 437 as UTF-8 text of its glyphs.
std::string Cp437ToUtf8(std::string_view text);
