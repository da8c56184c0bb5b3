/*
 * The graphics library's style numbers, as the drawing and text calls take
 * them and the drawing state keeps them: fonts, line styles and widths,
 * text directions and justification.
 */
#pragma once

// Fonts.
inline constexpr int DefaultFont = 0;
inline constexpr int SmallFont = 2;

// Line styles and widths.
inline constexpr int SolidLn = 0;
inline constexpr int DottedLn = 1;
inline constexpr int NormWidth = 1;
inline constexpr int ThickWidth = 3;

// Directions and justification.
inline constexpr int HorizDir = 0;
inline constexpr int LeftText = 0, CenterText = 1, RightText = 2;
inline constexpr int BottomText = 0, TopText = 2;
