/*
 * Pictures in kitty's graphics protocol: the pixels as 24-bit RGB (no alpha,
 * so fully opaque), compressed with zlib (o=z), base64 in chunks of 4096
 * bytes, placed at the cursor over columns x rows cells. The cursor stays
 * (C=1) and the terminal sends no answers (q=2). Every picture has the same
 * id, so a new one replaces the last.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb holds width x height pixels, 3 bytes each, row by row.
std::string TtyKittyPicture(const std::vector<uint8_t>& rgb,
                            int width,
                            int height,
                            int columns,
                            int rows);

// Removes the picture and frees its data in the terminal.
std::string TtyKittyRemove();
