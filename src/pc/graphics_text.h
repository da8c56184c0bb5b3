/*
 * Text on the graphics screen (pc/graphics.h) in the small stroked font,
 * with a text style and justification; always horizontal.
 */
#pragma once

#include <string>

// Directions and justification.
inline constexpr int HorizDir = 0;
inline constexpr int LeftText = 0, CenterText = 1, RightText = 2;
inline constexpr int BottomText = 0, TopText = 2;

void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, const std::string& text);
// Pixel extent of text in the current text style.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
