/*
 * Opening and closing the graphics mode, the register calls and the result
 * code. GraphState holds what the drawing files share: the line style, the
 * current position and the text style, reset by every InitGraph.
 */
#include "pc/graphics.h"

#include <cstring>

#include "pc/bios_video.h"
#include "pc/graphics_state.h"
#include "pc/host_link.h"

// Switches the PC between its text screen and the framebuffer. InitGraph asks the host first and,
// only if it agrees, resets the shared drawing state and sets GraphicsMode; CloseGraph clears that
// flag and restores the remembered text mode. Failures wait in lastResult until GraphResult hands
// them out.
bool GraphicsMode = false;
uint8_t GraphicsPixels[kGraphicsWidth * kGraphicsHeight];
std::vector<GraphicsText> GraphicsTexts;
uint8_t GraphicsTextInk[kGraphicsWidth * kGraphicsHeight];
GraphicsState GraphState;

const uint8_t VgaPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

namespace {

int lastResult = grOk;
// Kept apart from lastResult so that GraphErrorMsg can still quote it after GraphResult has
// cleared the code.
std::string hostReason;
uint8_t textModeBefore = 3;

}  // namespace

// Success leaves lastResult alone, so an earlier failure stays pending.
int RegisterBGIdriver(int driverProc) {
  if (driverProc != CgaDriverProc && driverProc != EgaVgaDriverProc) {
    lastResult = grInvalidDriver;
    return grInvalidDriver;
  }
  return driverProc;
}

int RegisterBGIfont(int fontProc) {
  if (fontProc != SmallFontProc) {
    lastResult = grInvalidFont;
    return grInvalidFont;
  }
  return SmallFont;
}

void InitGraph(int& driver, int& mode, const std::string& /*driverPath*/) {
  hostReason.clear();
  // The host is asked only for Detect or VGA; a refused CGA (1) therefore leaves hostReason empty.
  if ((driver != Detect && driver != VGA) || !HostGraphicsAvailable(hostReason)) {
    lastResult = grNotDetected;
    // The caller's request is overwritten with -2, so it must be set again before another try;
    // mode stays unchanged.
    driver = grNotDetected;
    return;
  }
  driver = VGA;
  mode = VGAHi;
  textModeBefore = BiosModeQuery().mode;
  std::memset(GraphicsPixels, 0, sizeof GraphicsPixels);
  std::memset(GraphicsTextInk, 0, sizeof GraphicsTextInk);
  GraphicsTexts.clear();
  // Styles set before InitGraph are lost here.
  GraphState = GraphicsState{};
  GraphicsMode = true;
  lastResult = grOk;
}

void CloseGraph() {
  // A second close in a row ends here without setting the text mode again.
  if (!GraphicsMode) {
    lastResult = grNoInitGraph;
    return;
  }
  GraphicsMode = false;
  BiosSetMode(textModeBefore);
}

int GraphResult() {
  // Copied before the reset, so a failure is reported once and the next call gives grOk.
  int result = lastResult;
  lastResult = grOk;
  return result;
}

std::string GraphErrorMsg(int code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "Graphics not initialized (use InitGraph)";
    case grNotDetected:
      return hostReason.empty() ? "Graphics hardware not detected"
                                : "Graphics hardware not detected (" + hostReason + ")";
    case grInvalidDriver:
      return "Invalid graphics driver";
    case grInvalidFont:
      return "Invalid font";
    default:
      // For example, -3 gives "Graphics error (-3)".
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

int GetMaxX() {
  // Columns count from 0, so 640 of them end at 639.
  return kGraphicsWidth - 1;
}
int GetMaxY() {
  return kGraphicsHeight - 1;
}
int GetMaxColor() {
  return 15;
}
