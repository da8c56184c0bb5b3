/*
 * The graphics framebuffer on the terminal. What the terminal can show is
 * taken from its answer to the start-up query (sixels in its device
 * attributes, kitty's graphics query answered OK), or, when it did not
 * answer, from the environment with chafa's terminal database. Behind tmux
 * or GNU screen, which do not reliably pass pictures on, and on every other
 * terminal, the graph is drawn in braille symbols filling the whole terminal
 * (half blocks on the Linux console, whose fonts have no braille).
 *
 * Symbols: the picture without the texts' strokes is reduced to the dots by
 * taking the brightest pixel of each block (so that one-pixel lines
 * survive), drawn in the graph's colours; the graph's texts are written
 * over it as terminal text at their nearest cells (tty_labels).
 *
 * Pixels (sixels through chafa, kitty through tty_kitty): at full size;
 * scaled up by the largest whole factor that fits when the window has room
 * for twice the picture or more; shrunk when it has not room for the full
 * size, the texts then left out of the reduction and copied in again at
 * their own size, so that their digits stay exact.
 *
 * ncurses is told the screen is blank, then the picture's bytes go straight
 * to the terminal, and the cursor back to the top left, where ncurses takes
 * it to be. A picture is sent again only when the framebuffer or the
 * terminal size changed, or the host repainted the terminal (after a resize,
 * or the request to enlarge it). Leaving removes kitty images; the host then
 * repaints the text page in full, which clears sixels and symbols.
 */
#include "host/tty/tty_graphics.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <chafa.h>
#include <ncurses.h>

#include "host/tty/tty_frame.h"
#include "host/tty/tty_kitty.h"
#include "host/tty/tty_labels.h"
#include "host/tty/tty_palette.h"
#include "host/tty/tty_query.h"
#include "pc/code_page_437.h"
#include "pc/graphics.h"
#include "pc/host_link.h"
#include "pc/write_all_bytes.h"

extern char** environ;

namespace {

constexpr int kDefaultCellWidth = 10;  // pixels, when the terminal does not say
constexpr int kDefaultCellHeight = 20;
constexpr int kSixelLimit = 1000;     // pixels across and down, when the terminal does not say
constexpr uint8_t kGraphColour = 15;  // the graph's drawing colour, on black
constexpr uint8_t kGraphBackground = 0;

enum class PictureKind { Symbols, Sixels, Kitty };

// The picture in PC colours, one byte a pixel, over columns x rows cells of
// cellWidth x cellHeight pixels; the image itself is width x height, at the
// top left, the rest black.
struct Picture {
  PictureKind kind = PictureKind::Symbols;
  int width = 0, height = 0;
  int columns = 0, rows = 0;
  int cellWidth = 0, cellHeight = 0;
  bool braille = true;  // symbols: braille, else half blocks
  std::vector<uint8_t> pixels;
  std::vector<TtyLabel> labels;  // symbols: texts written over the cells
};

// The terminal written to and the picture it shows.
struct PictureState {
  int terminalFd = STDOUT_FILENO;
  bool shown = false;
  uint8_t shownPixels[kGraphicsWidth * kGraphicsHeight] = {};
  winsize shownSize{};
  PictureKind shownKind = PictureKind::Symbols;
};
PictureState State;

bool ReadTerminalSize(winsize& size) {
  return ioctl(State.terminalFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
}

int Brightness(uint8_t colour) {
  const uint8_t* rgb = VgaPalette[colour & 15];
  return 299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2];
}

// The framebuffer scaled to width x height into the picture's top-left
// region, each target pixel the brightest of its source block (a block of
// one pixel when scaling up); with withText false the texts' strokes are
// left out.
void Reduce(Picture& picture, int width, int height, bool withText) {
  picture.pixels.assign(static_cast<size_t>(picture.columns * picture.cellWidth) *
                            (picture.rows * picture.cellHeight),
                        kGraphBackground);
  int stride = picture.columns * picture.cellWidth;
  for (int ty = 0; ty < height; ++ty) {
    int y0 = ty * kGraphicsHeight / height,
        y1 = std::max(y0 + 1, (ty + 1) * kGraphicsHeight / height);
    for (int tx = 0; tx < width; ++tx) {
      int x0 = tx * kGraphicsWidth / width,
          x1 = std::max(x0 + 1, (tx + 1) * kGraphicsWidth / width);
      uint8_t brightest = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          int at = y * kGraphicsWidth + x;
          uint8_t colour = withText || !GraphicsTextInk[at] ? GraphicsPixels[at] : 0;
          brightest = Brightness(colour) > Brightness(brightest) ? colour : brightest;
        }
      }
      picture.pixels[static_cast<size_t>(ty) * stride + tx] = brightest;
    }
  }
  picture.width = stride;
  picture.height = picture.rows * picture.cellHeight;
}

bool IsTextInk(int x, int y) {
  return x >= 0 && x < kGraphicsWidth && y >= 0 && y < kGraphicsHeight &&
         GraphicsTextInk[y * kGraphicsWidth + x];
}

// The texts' strokes copied pixel for pixel from the framebuffer to their
// places on a picture shrunk by scale, on black within the strokes' extent
// (a line beneath would cross the digits).
void CopyTexts(Picture& picture, int width, int height, double scale) {
  TtyLabelGrid grid{width, height, 0, 0, scale, scale};
  for (const TtyLabel& label : TtyPlaceLabels(GraphicsTexts, grid)) {
    int top = label.sourceHeight, bottom = -1;
    for (int y = 0; y < label.sourceHeight; ++y) {
      for (int x = 0; x < label.sourceWidth; ++x) {
        if (IsTextInk(label.sourceLeft + x, label.sourceTop + y)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < label.sourceWidth; ++x) {
        int sourceX = label.sourceLeft + x, sourceY = label.sourceTop + y;
        picture.pixels[static_cast<size_t>(label.top + y) * picture.width + label.left + x] =
            IsTextInk(sourceX, sourceY) ? GraphicsPixels[sourceY * kGraphicsWidth + sourceX]
                                        : kGraphBackground;
      }
    }
  }
}

// The Linux console's fonts have the half blocks but no braille.
bool BrailleInFont() {
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strncmp(term, "linux", 5) != 0;
}

// Braille cells, 2 x 4 dots each, or half blocks, 1 x 2, over the whole
// terminal, and the texts on its cells.
Picture SymbolPicture(const winsize& size) {
  Picture picture;
  picture.braille = BrailleInFont();
  picture.columns = size.ws_col;
  picture.rows = size.ws_row;
  picture.cellWidth = picture.braille ? 2 : 1;
  picture.cellHeight = picture.braille ? 4 : 2;
  Reduce(picture, picture.columns * picture.cellWidth, picture.rows * picture.cellHeight, false);
  TtyLabelGrid grid{picture.columns,
                    picture.rows,
                    1,
                    1,
                    static_cast<double>(picture.columns) / kGraphicsWidth,
                    static_cast<double>(picture.rows) / kGraphicsHeight};
  picture.labels = TtyPlaceLabels(GraphicsTexts, grid);
  return picture;
}

// Pixels at full size, scaled up by a whole factor or down with the aspect
// kept, to fit above the last row (so that the terminal does not scroll)
// and, for sixels, in the largest picture the terminal said it shows, or
// else in xterm's default limit of 1000 x 1000 (xterm shows nothing of a
// larger picture, and does not say its limit before patch 402).
Picture PixelPicture(const winsize& size, PictureKind kind) {
  Picture picture;
  picture.kind = kind;
  picture.cellWidth = size.ws_xpixel > 0 ? size.ws_xpixel / size.ws_col : kDefaultCellWidth;
  picture.cellHeight = size.ws_ypixel > 0 ? size.ws_ypixel / size.ws_row : kDefaultCellHeight;
  int roomWidth = size.ws_col * picture.cellWidth;
  int roomHeight = std::max(1, size.ws_row - 1) * picture.cellHeight;
  const TtyTerminalAnswer& answer = TtyTerminal();
  if (kind == PictureKind::Sixels) {
    int largestWidth = answer.sixelWidth > 0 ? answer.sixelWidth : kSixelLimit;
    int largestHeight = answer.sixelHeight > 0 ? answer.sixelHeight : kSixelLimit;
    roomWidth = std::min(roomWidth, largestWidth / picture.cellWidth * picture.cellWidth);
    roomHeight = std::min(roomHeight, largestHeight / picture.cellHeight * picture.cellHeight);
  }
  double room = std::min(static_cast<double>(roomWidth) / kGraphicsWidth,
                         static_cast<double>(roomHeight) / kGraphicsHeight);
  double scale = room >= 1 ? static_cast<int>(room) : room;
  int width = std::max(1, static_cast<int>(kGraphicsWidth * scale));
  int height = std::max(1, static_cast<int>(kGraphicsHeight * scale));
  picture.columns = (width + picture.cellWidth - 1) / picture.cellWidth;
  picture.rows = (height + picture.cellHeight - 1) / picture.cellHeight;
  Reduce(picture, width, height, scale >= 1);
  if (scale < 1) {
    CopyTexts(picture, width, height, scale);
  }
  return picture;
}

std::vector<uint8_t> Rgb(const Picture& picture, int bytesPerPixel) {
  std::vector<uint8_t> out(picture.pixels.size() * bytesPerPixel, 255);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    std::memcpy(&out[i * bytesPerPixel], VgaPalette[picture.pixels[i] & 15], 3);
  }
  return out;
}

GString* RenderWithChafa(const Picture& picture) {
  bool symbols = picture.kind == PictureKind::Symbols;
  ChafaSymbolMap* symbolMap = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(
      symbolMap, picture.braille ? CHAFA_SYMBOL_TAG_BRAILLE
                                 : static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE |
                                                                CHAFA_SYMBOL_TAG_SOLID |
                                                                CHAFA_SYMBOL_TAG_HALF));
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, picture.columns, picture.rows);
  chafa_canvas_config_set_cell_geometry(config, picture.cellWidth, picture.cellHeight);
  chafa_canvas_config_set_pixel_mode(config,
                                     symbols ? CHAFA_PIXEL_MODE_SYMBOLS : CHAFA_PIXEL_MODE_SIXELS);
  // Symbols are one colour on another (the graph's, set around each row);
  // sixels the 16 indexed colours, exact for the PC palette and a third of
  // the work of true colour.
  chafa_canvas_config_set_canvas_mode(
      config, symbols ? CHAFA_CANVAS_MODE_FGBG : CHAFA_CANVAS_MODE_INDEXED_16);
  chafa_canvas_config_set_fg_color(config, 0xFFFFFF);
  chafa_canvas_config_set_bg_color(config, 0x000000);
  chafa_canvas_config_set_symbol_map(config, symbolMap);
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // With one target pixel per braille dot or half block the quickest search
  // is exact.
  chafa_canvas_config_set_work_factor(config, 0.0f);
  chafa_set_n_threads(1);  // a picture this small loses more to threads than it gains
  ChafaCanvas* canvas = chafa_canvas_new(config);
  std::vector<uint8_t> rgba = Rgb(picture, 4);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), picture.width,
                               picture.height, picture.width * 4);
  // The sequences of the common terminals: sixels are used where the
  // terminal answered it has them, whatever its entry says.
  ChafaTermInfo* termInfo = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
  GString* text = chafa_canvas_print(canvas, termInfo);
  chafa_term_info_unref(termInfo);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbolMap);
  return text;
}

void WriteToTerminal(const std::string& bytes) {
  WriteAllBytes(State.terminalFd, bytes);
}

// The select-graphic-rendition sequence for a PC foreground on a PC
// background, in the colours the terminal has (none, or none wanted: the
// terminal's own).
std::string ColourSequence(uint8_t foreground, uint8_t background) {
  if (!has_colors() || TtyNoColourAsked()) {
    return "\x1b[0m";
  }
  int colours = COLORS >= 256 ? 256 : COLORS >= 16 ? 16 : 8;
  int fg = TerminalColour(foreground, colours), bg = TerminalColour(background, colours);
  if (colours == 256) {
    return "\x1b[0;38;5;" + std::to_string(fg) + ";48;5;" + std::to_string(bg) + "m";
  }
  // Eight colours show a bright foreground in bold, as the text page does.
  std::string bold = colours == 8 && foreground >= 8 ? ";1" : "";
  int fgCode = fg >= 8 ? 90 + fg - 8 : 30 + fg;
  return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(40 + (bg & 7)) + bold + "m";
}

std::string PlaceCursor(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// Symbol rows each placed by cursor address (no line end needed) in the
// graph's colours, then the texts over them.
std::string SymbolBytes(const Picture& picture, const GString* text) {
  std::string graphColours = ColourSequence(kGraphColour, kGraphBackground);
  std::string out;
  int row = 0;
  const char* start = text->str;
  for (const char* end; (end = std::strchr(start, '\n')) != nullptr; start = end + 1) {
    out += PlaceCursor(row++, 0) + graphColours;
    out.append(start, end);
  }
  out += PlaceCursor(row, 0) + graphColours + start;
  for (const TtyLabel& label : picture.labels) {
    out += PlaceCursor(label.top, label.left) + ColourSequence(label.colour, kGraphBackground) +
           Cp437ToUtf8(label.text);
  }
  return out + "\x1b[0m";
}

std::string PictureBytes(const Picture& picture) {
  if (picture.kind == PictureKind::Kitty) {
    return PlaceCursor(0, 0) + TtyKittyPicture(Rgb(picture, 3), picture.width, picture.height,
                                               picture.columns, picture.rows);
  }
  GString* text = RenderWithChafa(picture);
  std::string bytes = picture.kind == PictureKind::Symbols
                          ? SymbolBytes(picture, text)
                          : PlaceCursor(0, 0) + std::string(text->str, text->len);
  g_string_free(text, TRUE);
  return bytes;
}

// Inside tmux or GNU screen the environment may still name the terminal
// the multiplexer runs in, but kitty images and sixels do not get through.
PictureKind KindForTerminal() {
  if (TtyInMultiplexer()) {
    return PictureKind::Symbols;
  }
  const TtyTerminalAnswer& answer = TtyTerminal();
  if (answer.answered) {
    return answer.kittyGraphics ? PictureKind::Kitty
           : answer.sixels      ? PictureKind::Sixels
                                : PictureKind::Symbols;
  }
  ChafaTermInfo* termInfo = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  PictureKind kind =
      chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)
          ? PictureKind::Kitty
      : chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_SIXELS) ? PictureKind::Sixels
                                                                        : PictureKind::Symbols;
  chafa_term_info_unref(termInfo);
  return kind;
}

void SendPicture(const winsize& size) {
  PictureKind kind = KindForTerminal();
  Picture picture = kind == PictureKind::Symbols ? SymbolPicture(size) : PixelPicture(size, kind);
  std::string bytes = PictureBytes(picture);
  curs_set(0);
  erase();
  clearok(curscr, TRUE);
  refresh();
  // ncurses still takes its cursor to be at the top left, where its refresh
  // left it, and clears the screen from there when the text page returns.
  WriteToTerminal(bytes + PlaceCursor(0, 0));
  State.shownKind = kind;
}

}  // namespace

void TtyGraphicsAttach(int terminalFd) {
  State.terminalFd = terminalFd;
}

void TtyPresentGraphics() {
  winsize size{};
  if (!ReadTerminalSize(size)) {
    return;
  }
  bool sameSize = size.ws_col == State.shownSize.ws_col && size.ws_row == State.shownSize.ws_row &&
                  size.ws_xpixel == State.shownSize.ws_xpixel &&
                  size.ws_ypixel == State.shownSize.ws_ypixel;
  if (State.shown && sameSize &&
      std::memcmp(State.shownPixels, GraphicsPixels, sizeof State.shownPixels) == 0) {
    return;
  }
  SendPicture(size);
  std::memcpy(State.shownPixels, GraphicsPixels, sizeof State.shownPixels);
  State.shownSize = size;
  State.shown = true;
}

void TtyForgetGraphics() {
  State.shown = false;
}

void TtyLeaveGraphics() {
  if (State.shownKind == PictureKind::Kitty) {
    WriteToTerminal(TtyKittyRemove());
  }
  State.shown = false;
}

bool TtyGraphicsAvailable(std::string& reason) {
  winsize size{};
  if (!ReadTerminalSize(size)) {
    reason = "terminal size unknown";
    return false;
  }
  reason.clear();
  return true;
}
