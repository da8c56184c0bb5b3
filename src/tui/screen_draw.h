/*
 * Direct writes into the cells of VideoPage (tui/screen.h): text at the
 * cursor or at a cell, centred fields, attribute runs, frames, and the
 * blocks a window saves and restores. Cells are addressed by column x
 * (1..80) and row y (1..25); texts are byte strings of code page 437
 * characters.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

void WriteText(const std::string& text);
void WriteLine(const std::string& text);
void WriteAt(const std::string& text, uint8_t x, uint8_t y, uint8_t attr);
void WriteCentred(const std::string& text,
                  uint8_t x,
                  uint8_t y,
                  uint8_t width,
                  uint8_t padAttr,
                  uint8_t textAttr);
void PaintRow(uint8_t x, uint8_t y, uint8_t count, uint8_t attr);
void PaintColumn(uint8_t x, uint8_t y, uint8_t count, uint8_t attr);
void DrawFrame(char horizontalStyle,
               char verticalStyle,
               uint8_t x,
               uint8_t y,
               uint8_t width,
               uint8_t height,
               uint8_t attr);

inline constexpr int kBlockBufferBytes = 4000;

// The cells under a window while it is open, row by row: room for a whole page. Every window
// keeps them in a save area of its own on the heap, taken when it opens.
using BlockCells = std::array<uint8_t, kBlockBufferBytes>;
using BlockBuffer = std::unique_ptr<BlockCells>;
BlockBuffer NewBlockBuffer();

void SaveBlock(BlockCells& buffer, uint8_t x, uint8_t y, uint8_t width, uint8_t height);
void SaveAndClearBlock(BlockCells& buffer,
                       uint8_t x,
                       uint8_t y,
                       uint8_t width,
                       uint8_t height,
                       uint8_t attr);
void RestoreBlock(const BlockCells& buffer, uint8_t x, uint8_t y, uint8_t width, uint8_t height);
