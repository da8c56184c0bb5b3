// A PNG file decoded with libpng and compared with the graphics framebuffer
// pixel for pixel, through the VGA colours the framebuffer's bytes stand for.
#pragma once

#include <png.h>

#include <string>
#include <vector>

#include "pc/graphics.h"

struct PictureComparison {
  std::string error;   // why the file could not be compared; empty when it was
  int colours = 0;     // palette entries of the file, 0 when it has none
  int differing = -1;  // pixels whose colour is not the framebuffer's
};

inline PictureComparison CompareWithFramebuffer(const std::string& path) {
  PictureComparison result;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    result.error = path + ": " + image.message;
    return result;
  }
  if ((image.format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
    result.colours = static_cast<int>(image.colormap_entries);
  }
  if (image.width != kGraphicsWidth || image.height != kGraphicsHeight) {
    png_image_free(&image);
    result.error = path + ": " + std::to_string(image.width) + " x " + std::to_string(image.height);
    return result;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    result.error = path + ": " + image.message;
    return result;
  }
  result.differing = 0;
  for (int i = 0; i < kGraphicsWidth * kGraphicsHeight; ++i) {
    const uint8_t* colour = VgaPalette[GraphicsPixels[i]];
    result.differing +=
        rgb[3 * i] != colour[0] || rgb[3 * i + 1] != colour[1] || rgb[3 * i + 2] != colour[2];
  }
  return result;
}
