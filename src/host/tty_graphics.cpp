/*
 * Graphics on the terminal: not shown yet; the text page stays on screen.
 */
#include "host/tty_graphics.h"

#include <string>

#include "pc/host_link.h"

void TtyPresentGraphics() {}
void TtyLeaveGraphics() {}

bool HostGraphicsAvailable(std::string& reason) {
  reason.clear();
  return true;
}
