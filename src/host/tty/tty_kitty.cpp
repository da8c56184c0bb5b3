/*
 * Builds the escape sequences that show or delete a picture, as strings for the caller to send;
 * pixels are compressed, base64-encoded, then cut into chunks.
 */
#include "host/tty/tty_kitty.h"

#include <zlib.h>

#include "host/tty/tty_clipboard.h"

namespace {

// A multiple of 4, so no base64 group is split between chunks.
constexpr size_t kChunkBytes = 4096;  // base64 characters per escape sequence
constexpr const char* kPictureId = "i=1";

std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<uint8_t> Compressed(const std::vector<uint8_t>& bytes) {
  // The worst case; compress2 lowers size to the bytes really written.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED) !=
      Z_OK) {
    return {};
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string TtyKittyPicture(const std::vector<uint8_t>& rgb,
                            int width,
                            int height,
                            int columns,
                            int rows) {
  // The temporary vector outlives the view, until this statement ends.
  std::string data = TtyBase64(AsText(Compressed(rgb)));
  std::string out;
  // 10000 characters go as 4096, 4096 and 1808, with m=1, 1, 0; empty data still yields one
  // sequence.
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
