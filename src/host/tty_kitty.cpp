/*
 * Turns RGB pixels into one string of kitty escape sequences: the pixels are compressed, the
 * result is encoded as base64, and that text is cut into chunks. Nothing is written to the
 * terminal here. Showing and removing use the same picture id, so the removal names the picture
 * shown before.
 */
#include "host/tty_kitty.h"

#include <zlib.h>

namespace {

// A multiple of 4, so no cut splits a base64 group.
constexpr size_t kChunkBytes = 4096;  // base64 characters per escape sequence
constexpr const char* kPictureId = "i=1";

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) {
      group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    }
    if (i + 2 < bytes.size()) {
      group |= bytes[i + 2];
    }
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    // One leftover byte ends in two digits and ==, two in three digits and =.
    text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

std::vector<uint8_t> Compressed(const std::vector<uint8_t>& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) !=
      Z_OK) {
    return {};
  }
  // compress2 has replaced the capacity in size with the length used.
  out.resize(size);
  return out;
}

}  // namespace

std::string TtyKittyPicture(const std::vector<uint8_t>& rgb,
                            int width,
                            int height,
                            int columns,
                            int rows) {
  std::string data = Base64(Compressed(rgb));
  std::string out;
  // An empty payload, as after failed compression, still gives one sequence; 5000 characters give
  // 4096 with m=1, then 904 with m=0.
  for (size_t at = 0; at < data.size() || at == 0; at += kChunkBytes) {
    bool last = at + kChunkBytes >= data.size();
    out += "\x1b_G";
    if (at == 0) {
      out += std::string("a=T,f=24,o=z,q=2,C=1,") + kPictureId + ",s=" + std::to_string(width) +
             ",v=" + std::to_string(height) + ",c=" + std::to_string(columns) +
             ",r=" + std::to_string(rows) + ",";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(data, at, kChunkBytes);
    out += "\x1b\\";
  }
  return out;
}

std::string TtyKittyRemove() {
  return std::string("\x1b_Ga=d,d=I,q=2,") + kPictureId + "\x1b\\";
}
