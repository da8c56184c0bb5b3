/*
 * The graphics framebuffer as a PNG file: a 640 x 480 image with a 4-bit
 * palette of the 16 VGA colours, one pixel per framebuffer byte.
 */
#pragma once

#include <string>

// The PNG file's bytes in `bytes`; false (and `bytes` empty) when libpng
// fails. libpng's errors and warnings are taken here: none is printed and
// none ends the program.
bool EncodeGraphicsPng(std::string& bytes);

// False when the file cannot be written.
bool WriteGraphicsPng(const std::string& path);
