/*
 * Label placement: each text is mapped to the grid by its justified edge,
 * pushed inside the grid, then given the free place nearest to it along
 * its line, or dropped.
 */
#include "host/tty/tty_labels.h"
#include "pc/graphics_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pc/graphics_text.h"

namespace {

int Nearest(double value) {
  return static_cast<int>(std::lround(value));
}

// Whether a and b come closer than one character's gap across, or overlap
// in height.
bool Touch(const TtyLabel& a, const TtyLabel& b, int gap) {
  return a.left < b.left + b.width + gap && b.left < a.left + a.width + gap &&
         a.top < b.top + b.height && b.top < a.top + a.height;
}

bool Free(const TtyLabel& label, const std::vector<TtyLabel>& placed, int gap) {
  return std::none_of(placed.begin(), placed.end(),
                      [&](const TtyLabel& other) { return Touch(label, other, gap); });
}

// The label at its justified place, not yet checked against the grid.
TtyLabel Mapped(const GraphicsText& text, const TtyLabelGrid& grid) {
  TtyLabel label;
  size_t first = text.text.find_first_not_of(' ');
  size_t last = text.text.find_last_not_of(' ');
  if (first == std::string::npos) {
    return label;
  }
  int characters = static_cast<int>(last - first + 1);
  int sourceCharWidth = text.width / static_cast<int>(text.text.size());
  label.text = text.text.substr(first, characters);
  label.colour = text.colour;
  label.sourceLeft = text.left + static_cast<int>(first) * sourceCharWidth;
  label.sourceTop = text.top;
  label.sourceWidth = characters * sourceCharWidth;
  label.sourceHeight = text.height;
  label.width = characters * (grid.charWidth > 0 ? grid.charWidth : sourceCharWidth);
  label.height = grid.charHeight > 0 ? grid.charHeight : text.height;
  int sourceRight = label.sourceLeft + label.sourceWidth;
  label.left =
      text.horizontal == RightText ? Nearest(sourceRight * grid.scaleX) - label.width
      : text.horizontal == CenterText
          ? Nearest((label.sourceLeft + sourceRight) / 2.0 * grid.scaleX - label.width / 2.0)
          : Nearest(label.sourceLeft * grid.scaleX);
  int sourceBottom = text.top + text.height;
  label.top = text.vertical == BottomText ? Nearest(sourceBottom * grid.scaleY) - label.height
              : text.vertical == CenterText
                  ? Nearest((text.top + sourceBottom) / 2.0 * grid.scaleY - label.height / 2.0)
                  : Nearest(text.top * grid.scaleY);
  return label;
}

// The nearest free place along the text's line, at most half its width
// away; false when there is none.
bool FindPlace(TtyLabel& label, const std::vector<TtyLabel>& placed, const TtyLabelGrid& grid) {
  int reach = label.width / 2;
  int gap = label.width / static_cast<int>(label.text.size());  // one character
  // 0, 1, -1, 2, -2, ...: the nearest shift first
  for (int step = 0; step <= 2 * reach; ++step) {
    TtyLabel moved = label;
    moved.left += step % 2 == 0 ? step / 2 : -(step + 1) / 2;
    bool inside = moved.left >= 0 && moved.left + moved.width <= grid.width;
    if (inside && Free(moved, placed, gap)) {
      label = moved;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<TtyLabel> TtyPlaceLabels(const std::vector<GraphicsText>& texts,
                                     const TtyLabelGrid& grid) {
  std::vector<TtyLabel> placed;
  for (const GraphicsText& text : texts) {
    if (text.text.empty()) {
      continue;
    }
    TtyLabel label = Mapped(text, grid);
    if (label.text.empty() || label.width > grid.width || label.height > grid.height) {
      continue;
    }
    label.left = std::clamp(label.left, 0, grid.width - label.width);
    label.top = std::clamp(label.top, 0, grid.height - label.height);
    if (FindPlace(label, placed, grid)) {
      placed.push_back(label);
    }
  }
  return placed;
}
