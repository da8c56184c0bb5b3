/*
 * The reset of every device, in the order a power-on would take them.
 */
#include "pc/machine.h"

#include "pc/bios_video.h"
#include "pc/console.h"
#include "pc/dos/dos_file.h"
#include "pc/graphics.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"

void PcReset() {
  VideoReset();
  ConsoleReset();
  KeyboardClear();
  MouseReset();
  GraphicsMode = false;
  DosIoResult();
}
