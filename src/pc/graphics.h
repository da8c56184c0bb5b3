/*
 * The graphics screen: a 640 x 480 framebuffer of 16-colour pixels, one
 * byte each (colour 0..15), row by row from the top-left pixel (0, 0).
 * While GraphicsMode is set the host shows this framebuffer instead of the
 * text page. The drawing operations are declared further down.
 */
#pragma once

#include <cstdint>

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

extern bool GraphicsMode;
extern uint8_t GraphicsPixels[kGraphicsWidth * kGraphicsHeight];
