/*
 * Opening the graphics screen for a drawing: the built-in CGA and EGA/VGA
 * drivers and the small font are registered anew each time, then graphics
 * opens with automatic detection.
 */
#include "plot/start_graphics.h"

#include <string>

#include "pc/graphics.h"
#include "pc/host_link.h"

namespace {

[[noreturn]] void FailWith(const std::string& name) {
  HostExit(1, name + ": " + GraphErrorMsg(GraphResult()));
}

}  // namespace

void StartGraphics() {
  // The built-in drivers and font always register; the checks stay so that a driver set that
  // could fail is reported as the start's own steps say.
  if (RegisterBGIdriver(CgaDriverProc) < 0) {
    FailWith("CGA");
  }
  if (RegisterBGIdriver(EgaVgaDriverProc) < 0) {
    FailWith("EGA/VGA");
  }
  if (RegisterBGIfont(SmallFontProc) < 0) {
    FailWith("Small");
  }
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  int result = GraphResult();
  if (result != grOk) {
    HostExit(1, "Graphics init error: " + GraphErrorMsg(result));
  }
}
