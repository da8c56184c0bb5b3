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

// A byte string of code page 437 as UTF-8 text of its glyphs.
std::string Cp437ToUtf8(std::string_view text);
