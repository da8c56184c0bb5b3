/*
 * PNG output of the framebuffer through libpng: palette image, bit depth 4,
 * rows packed two pixels a byte, high nibble first, encoded into memory.
 */
#include "pc/png_writer.h"

#include <png.h>

#include <fstream>

#include "pc/graphics.h"

namespace {

void PackRow(int y, png_byte* row) {
  const uint8_t* pixels = &GraphicsPixels[static_cast<size_t>(y) * kGraphicsWidth];
  for (int x = 0; x < kGraphicsWidth; x += 2) {
    row[x / 2] = static_cast<png_byte>((pixels[x] & 15) << 4 | (pixels[x + 1] & 15));
  }
}

// libpng's default handlers print to the standard error, which is the
// terminal; an error must leave through the jump buffer, never return.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

// No C++ objects live in this frame across the setjmp: libpng reports
// errors by longjmp.
bool EncodeGraphicsPng(std::string& bytes) {
  static png_byte row[kGraphicsWidth / 2];
  bytes.clear();
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    bytes.clear();
    return false;
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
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
  return true;
}

bool WriteGraphicsPng(const std::string& path) {
  std::string bytes;
  if (!EncodeGraphicsPng(bytes)) {
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}
