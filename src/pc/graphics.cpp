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

// Keeps the graphics screen's shared buffers and the state of the mode. A successful InitGraph
// notes the current text mode, blanks the buffers and raises GraphicsMode; CloseGraph lowers the
// flag and hands the noted mode back to the BIOS. Failing calls leave their code in LastResult,
// which GraphResult hands out once. The pixels survive CloseGraph and are wiped by the next
// successful InitGraph.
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

int LastResult = grOk;
// Outlives GraphResult, so GraphErrorMsg can still quote it after the code was fetched; the next
// InitGraph empties it.
std::string HostReason;
uint8_t TextModeBefore = 3;

}  // namespace

int RegisterBGIdriver(int driverProc) {
  if (driverProc != CgaDriverProc && driverProc != EgaVgaDriverProc) {
    LastResult = grInvalidDriver;
    return grInvalidDriver;
  }
  // Success leaves LastResult alone, so an earlier unread failure is still reported.
  return driverProc;
}

int RegisterBGIfont(int fontProc) {
  if (fontProc != SmallFontProc) {
    LastResult = grInvalidFont;
    return grInvalidFont;
  }
  return SmallFont;
}

void InitGraph(int& driver, int& mode, const std::string& /*driverPath*/) {
  HostReason.clear();
  // An unsupported driver such as CGA fails before the host is asked, so HostReason stays empty
  // and the plain message appears.
  if ((driver != Detect && driver != VGA) || !HostGraphicsAvailable(HostReason)) {
    LastResult = grNotDetected;
    // Overwrites the caller's request with -2; a retry must set driver again.
    driver = grNotDetected;
    return;
  }
  driver = VGA;
  mode = VGAHi;
  TextModeBefore = BiosModeQuery().mode;
  std::memset(GraphicsPixels, 0, sizeof GraphicsPixels);
  std::memset(GraphicsTextInk, 0, sizeof GraphicsTextInk);
  GraphicsTexts.clear();
  GraphState = GraphicsState{};
  GraphicsMode = true;
  LastResult = grOk;
}

void CloseGraph() {
  if (!GraphicsMode) {
    LastResult = grNoInitGraph;
    return;
  }
  GraphicsMode = false;
  BiosSetMode(TextModeBefore);
}

int GraphResult() {
  // After a failed InitGraph the first call gives -2, the second 0.
  int result = LastResult;
  LastResult = grOk;
  return result;
}

std::string GraphErrorMsg(int code) {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "Graphics not initialized (use InitGraph)";
    case grNotDetected:
      return HostReason.empty() ? "Graphics hardware not detected"
                                : "Graphics hardware not detected (" + HostReason + ")";
    case grInvalidDriver:
      return "Invalid graphics driver";
    case grInvalidFont:
      return "Invalid font";
    default:
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

int GetMaxX() {
  return kGraphicsWidth - 1;
}
int GetMaxY() {
  return kGraphicsHeight - 1;
}
int GetMaxColor() {
  return 15;
}
