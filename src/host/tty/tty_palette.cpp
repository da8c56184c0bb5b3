/*
 * Colour mapping. The VGA text palette in RGB; for 256-colour terminals
 * each PC colour takes the nearest entry of the xterm colour cube or grey
 * ramp (entries 16..255, whose values do not depend on the user's theme).
 * ANSI numbers red 1 and blue 4 where the PC numbers blue 1 and red 4.
 */
#include "host/tty/tty_palette.h"

#include <cstdlib>

namespace {

struct Rgb {
  int r, g, b;
};

constexpr Rgb kVgaPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

Rgb XtermColour(int index) {
  if (index >= 232) {
    int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  int cube = index - 16;
  return {kLevels[cube / 36], kLevels[cube / 6 % 6], kLevels[cube % 6]};
}

int Distance(Rgb a, Rgb b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

int NearestXterm(Rgb colour) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    if (Distance(XtermColour(index), colour) < Distance(XtermColour(best), colour)) {
      best = index;
    }
  }
  return best;
}

}  // namespace

int TerminalColour(uint8_t pcColour, int terminalColours) {
  pcColour &= 15;
  if (terminalColours >= 256) {
    return NearestXterm(kVgaPalette[pcColour]);
  }
  int ansi = kPcToAnsi[pcColour & 7];
  if (terminalColours >= 16 && pcColour >= 8) {
    ansi += 8;
  }
  return ansi;
}

// What the screens tell apart by colour alone: the menu bar (light red on
// blue) from the items, and the file dialog's fields (on red) from their
// box, in reverse video; bright text in bold, except the menus' item text
// (yellow on blue), so that the marked letters (bright white) stand out.
MonoLook MonoLookOf(uint8_t attr) {
  constexpr uint8_t kLightRedOnBlue = 0x1C, kYellowOnBlue = 0x1E, kRed = 4;
  uint8_t colours = attr & 0x7F;
  MonoLook look;
  look.reverse = colours == kLightRedOnBlue || ((colours >> 4) & 7) == kRed;
  look.bold = (attr & 8) != 0 && colours != kYellowOnBlue;
  return look;
}

bool TtyNoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && noColour[0] != 0;
}
