/*
 * Interprets captured terminal bytes in three independent ways. DecodeKitty gathers the chunks of
 * one picture, splits their control keys, then decodes the joined base64 and inflates it if
 * compressed. SixelSize reads only the raster header of a sixel string. ScreenModel keeps a cursor
 * and a grid of cells that Feed updates from call to call, and Cell and Row read that grid.
 */
#include "terminal_output.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

std::vector<uint8_t> FromBase64(const std::string& text) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  auto value = [](char c) -> int {
    // strchr would also match the terminating zero of kDigits, so a zero byte is ruled out first.
    const char* at = c == 0 ? nullptr : std::strchr(kDigits, c);
    return at == nullptr ? -1 : static_cast<int>(at - kDigits);
  };
  std::vector<uint8_t> bytes;
  uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    int v = value(c);
    if (v < 0) {
      continue;
    }
    // Each digit adds 6 bits and a byte leaves once 8 are there. "TQ==" gives 19 and 16, so group
    // is 1232 with 12 bits; shifted right by 4 that is 77, the letter M. The padding is skipped
    // and the 4 bits left over are dropped.
    group = group << 6 | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<uint8_t>(group >> bits & 0xFF));
    }
  }
  return bytes;
}

std::vector<uint8_t> Inflated(const std::vector<uint8_t>& bytes, size_t size) {
  std::vector<uint8_t> out(size);
  uLongf length = static_cast<uLongf>(size);
  // size is the most the data may unpack to; larger or damaged data gives an empty result, and
  // shorter data shrinks out to its real length.
  if (uncompress(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size())) != Z_OK) {
    return {};
  }
  out.resize(length);
  return out;
}

// Splits "a=T,f=32" into a: T and f: 32. Parts without an equals sign are ignored, and a repeated
// key keeps its last value.
std::map<std::string, std::string> Keys(const std::string& control) {
  std::map<std::string, std::string> keys;
  size_t start = 0;
  while (start < control.size()) {
    size_t end = control.find(',', start);
    end = end == std::string::npos ? control.size() : end;
    std::string pair = control.substr(start, end - start);
    size_t equals = pair.find('=');
    if (equals != std::string::npos) {
      keys[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    start = end + 1;
  }
  return keys;
}

}  // namespace

KittyPicture DecodeKitty(const std::string& output, size_t from) {
  KittyPicture picture;
  std::string data;
  bool first = true;
  for (size_t at = output.find("\x1b_G", from); at != std::string::npos;
       at = output.find("\x1b_G", at)) {
    size_t end = output.find("\x1b\\", at);
    if (end == std::string::npos) {
      return picture;
    }
    std::string body = output.substr(at + 3, end - at - 3);
    // Moved past the terminator before any continue, so the next search starts behind this
    // sequence.
    at = end + 2;
    size_t semicolon = body.find(';');
    auto keys = Keys(body.substr(0, semicolon));
    if (first) {
      // Graphics commands before the first a=T, such as queries, are passed over. Once a picture
      // has begun, later chunks need not repeat its keys.
      if (keys["a"] != "T") {
        continue;
      }
      first = false;
      picture.format = keys["f"];
      picture.compression = keys["o"];
      picture.width = std::atoi(keys["s"].c_str());
      picture.height = std::atoi(keys["v"].c_str());
      picture.columns = std::atoi(keys["c"].c_str());
      picture.rows = std::atoi(keys["r"].c_str());
    }
    if (semicolon != std::string::npos) {
      data += body.substr(semicolon + 1);
    }
    // m=1 announces another chunk; a missing m or any other value ends the picture.
    if (keys["m"] != "1") {
      picture.end = at;
      break;
    }
  }
  if (first) {
    return picture;
  }
  picture.found = true;
  std::vector<uint8_t> bytes = FromBase64(data);
  size_t bytesPerPixel = picture.format == "32" ? 4 : 3;
  picture.pixels = picture.compression == "z"
                       ? Inflated(bytes, bytesPerPixel * picture.width * picture.height)
                       : bytes;
  return picture;
}

bool SixelSize(const std::string& output, size_t from, int& width, int& height) {
  size_t start = output.find("\x1bP", from);
  while (start != std::string::npos) {
    // Only digits and semicolons may stand between the introducer and q, so other device control
    // strings are passed over.
    size_t q = output.find_first_not_of("0123456789;", start + 2);
    if (q != std::string::npos && output[q] == 'q') {
      if (q + 1 < output.size() && output[q + 1] == '"') {
        int aspectNumerator = 0, aspectDenominator = 0;
        // The raster attributes are two aspect numbers, then width and height: "1;1;640;480 gives
        // 640 by 480. A first sixel picture without them returns false, and no later one is tried.
        return std::sscanf(output.c_str() + q + 2, "%d;%d;%d;%d", &aspectNumerator,
                           &aspectDenominator, &width, &height) == 4;
      }
      return false;
    }
    start = output.find("\x1bP", start + 2);
  }
  return false;
}

ScreenModel::ScreenModel(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns) * rows, " ") {}

// Only the cursor and cells carry over between calls, so each call should hold whole sequences and
// whole UTF-8 characters.
void ScreenModel::Feed(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b && i + 1 < bytes.size()) {
      char kind = bytes[i + 1];
      if (kind == '[') {
        size_t final = i + 2;
        while (final < bytes.size() && (bytes[final] < 0x40 || bytes[final] > 0x7e)) {
          ++final;
        }
        if (final < bytes.size() && bytes[final] == 'H') {
          // Positions are 1-based and default to 1: ESC [5;10H sets row_ 4 and column_ 9, and a
          // bare ESC [H goes to the top left.
          int row = 1, column = 1;
          std::sscanf(bytes.c_str() + i + 2, "%d;%d", &row, &column);
          row_ = row - 1;
          column_ = column - 1;
        }
        i = final + 1;
      } else if (kind == 'P' || kind == '_' || kind == ']' || kind == '^') {
        size_t end = bytes.find("\x1b\\", i + 2);
        size_t bell = kind == ']' ? bytes.find('\a', i + 2) : std::string::npos;
        // npos is the largest size_t, so min picks whichever terminator exists or comes first. A
        // bell is one byte long, ESC backslash two; with neither, the rest of the bytes is
        // skipped.
        end = std::min(end, bell);
        i = end == std::string::npos ? bytes.size() : end + (end == bell ? 1 : 2);
      } else {
        i += 2;
      }
      continue;
    }
    if (c < 0x20) {
      if (c == '\r') {
        column_ = 0;
      }
      if (c == '\n') {
        // A line feed keeps the column, and nothing scrolls.
        ++row_;
      }
      ++i;
      continue;
    }
    // The lead byte tells the length of the UTF-8 character, which takes one cell whatever its
    // byte count.
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Text outside the grid is dropped, though the cursor still advances; lines do not wrap.
    // written_ counts overwrites too.
    if (row_ >= 0 && row_ < rows_ && column_ >= 0 && column_ < columns_) {
      cells_[static_cast<size_t>(row_) * columns_ + column_] = bytes.substr(i, length);
      ++written_;
    }
    ++column_;
    i += length;
  }
}

const std::string& ScreenModel::Cell(int row, int column) const {
  // Cells lie row by row, so with 80 columns row 2, column 5 is index 165. The caller must keep
  // both within the grid.
  return cells_[static_cast<size_t>(row) * columns_ + column];
}

std::string ScreenModel::Row(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    // Cells may hold several bytes, so a byte offset in the result need not equal the column.
    text += Cell(row, column);
  }
  return text;
}
