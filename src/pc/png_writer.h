/*
 * The graphics framebuffer as a PNG file: a 640 x 480 image with a 4-bit
 * palette of the 16 VGA colours, one pixel per framebuffer byte.
 */
#pragma once

#include <string>

// False when the file cannot be written.
bool WriteGraphicsPng(const std::string& path);
