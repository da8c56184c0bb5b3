/*
 * Stroke data of the small font: the digits, the signs, the point and the
 * exponent letter (see stroke_font.h for the encoding).
 */
#include "pc/stroke_font.h"

const char* StrokeGlyph(unsigned char c) {
  switch (c) {
    case '0':
      return "102031352616050110";
    case '1':
      return "112026 1636";
    case '2':
      return "01102031320636";
    case '3':
      return "01102031322313 233435261605";
    case '4':
      return "26200434";
    case '5':
      return "300003233435261605";
    case '6':
      return "302010010516263534231304";
    case '7':
      return "00303116";
    case '8':
      return "102031322313020110 1304051626353423";
    case '9':
      return "3313020110203135261605";
    case '.':
      return "1516";
    case '+':
      return "0323 1214";
    case '-':
      return "0323";
    case 'E':
      return "30000636 0323";
    default:
      return "";
  }
}
