/*
 * Reading what a program wrote to a terminal: kitty graphics pictures
 * decoded back to pixels, the size of a sixel picture, and a small screen
 * model that follows cursor addressing and text (other sequences and
 * control strings are skipped) to tell what each cell shows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KittyPicture {
  bool found = false;
  std::string format, compression;  // the f= and o= keys ("" when absent)
  int width = 0, height = 0;        // s=, v=
  int columns = 0, rows = 0;        // c=, r=
  std::vector<uint8_t> pixels;      // as sent, decompressed
  size_t end = 0;                   // index after its last chunk
};

// The first kitty picture transmitted (a=T) at or after byte from.
KittyPicture DecodeKitty(const std::string& output, size_t from = 0);

// The raster size of the first sixel picture at or after from; false when
// there is none.
bool SixelSize(const std::string& output, size_t from, int& width, int& height);

// What each cell shows after the bytes (UTF-8 per cell, " " for blank).
class ScreenModel {
 public:
  ScreenModel(int columns, int rows);
  void Feed(const std::string& bytes);
  const std::string& Cell(int row, int column) const;  // 0-based
  std::string Row(int row) const;                      // cells joined
  int CellsWritten() const { return written_; }

 private:
  int columns_, rows_;
  int row_ = 0, column_ = 0;
  int written_ = 0;
  std::vector<std::string> cells_;
};
