/*
 * The emulated PC's memory: the 64 KiB video RAM of segments 0xB000 to
 * 0xBFFF and the BIOS data area at segment 0x0040. Segment arithmetic is
 * done once here so callers can address cells as the PC programs do.
 */
#include "pc/memory.h"

#include <cassert>

uint8_t VideoRam[0x10000];
uint8_t BiosData[256];

uint8_t* VideoPointer(uint16_t segment, uint16_t offset) {
  assert(segment >= kMonoSegment);
  uint32_t address = (static_cast<uint32_t>(segment - kMonoSegment) << 4) + offset;
  return &VideoRam[address & 0xFFFF];
}
