/*
 * The small stroked font built into the graphics library.
 *
 * A glyph is drawn in a cell of kStrokeCellWidth x kStrokeCellHeight units
 * (one unit is one pixel at character size 4): one empty row above the ink
 * and one empty column right of it. Its strokes are polylines written as
 * pairs of digits "xy" (x 0..3 from the left, y 0..6 from the top of the
 * ink); a blank lifts the pen, and a polyline of one pair is a single dot.
 * Characters without strokes (the blank, and any the font lacks) draw
 * nothing but still take a cell.
 */
#pragma once

inline constexpr int kStrokeCellWidth = 5;
inline constexpr int kStrokeCellHeight = 8;
inline constexpr int kStrokeInkTop = 1;
inline constexpr int kStrokeBaseSize = 4;

// The strokes of character c, "" when it has none.
const char* StrokeGlyph(unsigned char c);
