/*
 * PNG output of the framebuffer through libpng: palette image, bit depth 4,
 * rows packed two pixels a byte, high nibble first.
 */
#include "pc/png_writer.h"

#include <png.h>

#include <cstdio>

#include "pc/graphics.h"

namespace {

void PackRow(int y, png_byte* row) {
  const uint8_t* pixels = &GraphicsPixels[static_cast<size_t>(y) * kGraphicsWidth];
  for (int x = 0; x < kGraphicsWidth; x += 2) {
    row[x / 2] = static_cast<png_byte>((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
  }
}

}  // namespace

// No C++ objects live across the setjmp: libpng reports errors by longjmp.
bool WriteGraphicsPng(const std::string& path) {
  static png_byte row[kGraphicsWidth / 2];
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kGraphicsWidth, kGraphicsHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i] = {VgaPalette[i][0], VgaPalette[i][1], VgaPalette[i][2]};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    PackRow(y, row);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}
