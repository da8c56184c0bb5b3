/*
 * Drawing on the graphics screen (pc/graphics.h) in one colour (the
 * largest, 15, on black): a line style (solid or dotted, normal or 3-pixel
 * thick), a current position for MoveTo/LineTo, lines, rectangles, pixels
 * and filled ellipses, everything clipped to the screen.
 */
#pragma once

#include <cstdint>

#include "pc/graphics_styles.h"

void SetLineStyle(int style, uint16_t pattern, int thickness);
void PutPixel(int x, int y, int colour);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
void FillEllipse(int x, int y, int xRadius, int yRadius);
