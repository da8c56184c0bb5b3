/*
 * The graphics screen: a 640 x 480 framebuffer of 16-colour pixels, one
 * byte each (colour 0..15), row by row from the top-left pixel (0, 0).
 * While GraphicsMode is set the host shows this framebuffer instead of the
 * text page.
 *
 * On top of it sits a small graphics library of the BGI kind: built-in
 * drivers and the small stroked font are registered (always with success),
 * InitGraph opens the VGA 640 x 480 16-colour mode with automatic detection
 * and CloseGraph returns to the text mode that was active before.
 * GraphResult reports the code of the last operation and clears it. Lines
 * are drawn by graphics_draw.h, texts by graphics_text.h.
 *
 * Texts are also kept as data, for a host that shows them in its own
 * letters: GraphicsTexts lists every OutTextXY since InitGraph, and
 * GraphicsTextInk marks the pixels whose last drawing was a text's stroke.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/graphics_styles.h"

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

extern bool GraphicsMode;
extern uint8_t GraphicsPixels[kGraphicsWidth * kGraphicsHeight];

// A text written by OutTextXY: the characters as given (blanks included),
// its box on the screen after justification (one character cell each,
// left to right) and the justification it was placed with.
struct GraphicsText {
  std::string text;
  int left = 0, top = 0, width = 0, height = 0;
  int horizontal = 0, vertical = 0;
  uint8_t colour = 15;
};
extern std::vector<GraphicsText> GraphicsTexts;
extern uint8_t GraphicsTextInk[kGraphicsWidth * kGraphicsHeight];  // 1: text stroke

// Red, green, blue of the 16 colours of the VGA's default palette.
extern const uint8_t VgaPalette[16][3];

// Result codes.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grInvalidDriver = -4;
inline constexpr int grInvalidFont = -13;

// Drivers and modes.
inline constexpr int Detect = 0;
inline constexpr int CGA = 1;
inline constexpr int VGA = 9;
inline constexpr int VGAHi = 2;

// Built-in drivers and fonts, as handed to the register calls.
inline constexpr int CgaDriverProc = CGA;
inline constexpr int EgaVgaDriverProc = VGA;
inline constexpr int SmallFontProc = 2;

// The driver or font number (>= 0), or a negative result code.
int RegisterBGIdriver(int driverProc);
int RegisterBGIfont(int fontProc);

// Detect: VGA, VGAHi. Sets GraphResult; on failure the host's reason is part
// of GraphErrorMsg(grNotDetected).
void InitGraph(int& driver, int& mode, const std::string& driverPath);
void CloseGraph();
int GraphResult();
std::string GraphErrorMsg(int code);

int GetMaxX();
int GetMaxY();
int GetMaxColor();
