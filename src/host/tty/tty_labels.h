/*
 * The graph's texts placed on a picture shown at another size than the
 * framebuffer's: on a grid of width x height units (terminal cells for
 * symbols, pixels for a shrunk picture), each character charWidth x
 * charHeight units (0: the text's own size in framebuffer pixels), the
 * framebuffer scaled by scaleX, scaleY onto the grid.
 *
 * A text keeps the edge its justification names (a right-justified label
 * still ends where its grid line's label ended), at the nearest unit; blanks
 * around it are left out. Texts that would leave the grid are moved into
 * it; a text that would touch one placed before it (one character's gap
 * kept between texts on a line) is moved along its line the least distance
 * that frees it, by at most half its width, or else dropped (never to
 * another line, where it would name the wrong grid line). Texts are placed
 * in the order they were drawn.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/graphics.h"

struct TtyLabelGrid {
  int width = 0, height = 0;
  int charWidth = 1, charHeight = 1;
  double scaleX = 1, scaleY = 1;
};

struct TtyLabel {
  std::string text;           // without surrounding blanks
  int left = 0, top = 0;      // on the grid
  int width = 0, height = 0;  // on the grid
  int sourceLeft = 0, sourceTop = 0, sourceWidth = 0, sourceHeight = 0;  // on the framebuffer
  uint8_t colour = 15;
};

std::vector<TtyLabel> TtyPlaceLabels(const std::vector<GraphicsText>& texts,
                                     const TtyLabelGrid& grid);
