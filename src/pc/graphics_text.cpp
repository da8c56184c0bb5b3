/*
 * Text output of the graphics library in the small stroked font: each
 * character takes one cell of the font, scaled by charSize / 4, and its
 * strokes are drawn as solid one-pixel lines. Justification places the text
 * box relative to the given point; the direction is always horizontal.
 * Each text is also recorded with its box (GraphicsTexts) and its strokes
 * are marked in GraphicsTextInk.
 */
#include "pc/graphics_text.h"

#include <algorithm>

#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_state.h"
#include "pc/stroke_font.h"

namespace {

int Scale() {
  return std::max(1, GraphState.charSize / kStrokeBaseSize);
}

void DrawGlyph(unsigned char c, int left, int top, int scale) {
  const char* strokes = StrokeGlyph(c);
  bool penDown = false;
  int lastX = 0, lastY = 0;
  for (const char* s = strokes; *s != '\0';) {
    if (*s == ' ') {
      penDown = false;
      ++s;
      continue;
    }
    int x = left + (s[0] - '0') * scale, y = top + (kStrokeInkTop + s[1] - '0') * scale;
    s += 2;
    // With the pen up this sets the polyline's first point, a dot on its own.
    DrawLinePattern(penDown ? lastX : x, penDown ? lastY : y, x, y, 0xFFFF, NormWidth);
    penDown = true;
    lastX = x;
    lastY = y;
  }
}

}  // namespace

void SetTextStyle(int font, int /*direction*/, int charSize) {
  GraphState.font = font;
  GraphState.charSize = charSize;
}

void SetTextJustify(int horizontal, int vertical) {
  GraphState.horizontalJustify = horizontal;
  GraphState.verticalJustify = vertical;
}

int TextWidth(const std::string& text) {
  return static_cast<int>(text.size()) * kStrokeCellWidth * Scale();
}

int TextHeight(const std::string& /*text*/) {
  return kStrokeCellHeight * Scale();
}

void OutTextXY(int x, int y, const std::string& text) {
  int width = TextWidth(text), height = TextHeight(text);
  int left = GraphState.horizontalJustify == CenterText  ? x - width / 2
             : GraphState.horizontalJustify == RightText ? x - width
                                                         : x;
  int top = GraphState.verticalJustify == CenterText   ? y - height / 2
            : GraphState.verticalJustify == BottomText ? y - height + 1
                                                       : y;
  GraphicsTexts.push_back({text, left, top, width, height, GraphState.horizontalJustify,
                           GraphState.verticalJustify, GraphState.colour});
  int scale = Scale();
  GraphState.drawingText = true;
  for (unsigned char c : text) {
    DrawGlyph(c, left, top, scale);
    left += kStrokeCellWidth * scale;
  }
  GraphState.drawingText = false;
}
