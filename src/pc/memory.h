/*
 * The emulated PC's memory as the system sees it.
 *
 * VideoRam holds the 64 KiB of segments 0xB000 to 0xBFFF: the monochrome
 * buffer at 0xB000 and the eight colour text pages at 0xB800 + 0x100 * page
 * (4096 bytes apart). A text cell is two bytes, character (code page 437)
 * then attribute; cell (x, y) of a page lies at (y - 1) * 160 + (x - 1) * 2.
 * BiosData is the BIOS data area at segment 0x0040.
 */
#pragma once

#include <cstdint>

inline constexpr uint16_t kMonoSegment = 0xB000;
inline constexpr uint16_t kColourSegment = 0xB800;
inline constexpr int kPageBytes = 4096;
inline constexpr int kTextPages = 8;

// BIOS data area offsets (segment 0x0040).
inline constexpr int kBiosRowsMinusOne = 0x84;
inline constexpr int kBiosVideoControl = 0x87;

extern uint8_t VideoRam[0x10000];
extern uint8_t BiosData[256];

// Address of segment:offset inside VideoRam; the segment must lie in 0xB000..0xBFFF.
uint8_t* VideoPointer(uint16_t segment, uint16_t offset = 0);
