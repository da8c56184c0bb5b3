/*
 * Text on the graphics screen (pc/graphics.h) in the small stroked font,
 * with a text style and justification; always horizontal.
 */
#pragma once

#include <string>

#include "pc/graphics_styles.h"

void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, const std::string& text);
// Pixel extent of text in the current text style.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
