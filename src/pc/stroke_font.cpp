/*
 * Stroke data of the small font: the digits, the signs, the point, the
 * capital letters, brackets, slash, equals and colon (see stroke_font.h for
 * the encoding).
 */
#include "pc/stroke_font.h"

// Maps a character code to a fixed string literal through one switch, with no state and nothing to
// free. Every path returns a terminated string, never null, so a caller can walk the result
// without a check. Each string must keep whole digit pairs between blanks, or the pairs after a
// slip are misread.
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
    // One unbroken stroke: up from (2,6) to (2,0), down the slant to (0,4), then across to (3,4).
    case '4':
      return "26200434";
    case '5':
      return "300003233435261605";
    case '6':
      return "302010010516263534231304";
    case '7':
      return "00303116";
    case '8':
      // The lower loop runs from (1,3) round to (2,3) and stays open; the upper loop's segment
      // from (2,3) to (1,3) closes it.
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
    case '(':
      return "20111526";
    case ')':
      return "10212516";
    case '/':
      return "3006";
    case ':':
      // Two polylines of one pair each, so two dots, at (1,2) and (1,5).
      return "12 15";
    case '=':
      return "0232 0434";
    case 'A':
      return "060110203136 0333";
    case 'B':
      return "06002031322303 2334352606";
    case 'C':
      return "3120100105162635";
    case 'D':
      return "00203135260600";
    case 'F':
      return "300006 0323";
    case 'G':
      return "31201001051626353323";
    case 'H':
      return "0006 3036 0333";
    case 'I':
      return "0020 1016 0626";
    case 'J':
      return "3035261605";
    case 'K':
      return "0006 3003 1236";
    case 'L':
      return "000636";
    case 'M':
      return "0600133036";
    case 'N':
      return "06003630";
    case 'O':
      return "102031352616050110";
    case 'P':
      return "06002031322303";
    case 'Q':
      return "102031352616050110 2436";
    case 'R':
      return "06002031322303 2336";
    case 'S':
      return "312010010213233435261605";
    case 'T':
      return "0030 1016";
    case 'U':
      return "000516263530";
    case 'V':
      return "00162630";
    case 'W':
      return "0006133630";
    case 'X':
      return "0036 3006";
    case 'Y':
      return "0013 3013 1316";
    case 'Z':
      return "00300636";
    // Lower-case letters end here too, so text needs capitals to show.
    default:
      return "";
  }
}
