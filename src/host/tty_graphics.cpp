/*
 * The graphics framebuffer on the terminal through libchafa. The terminal
 * is recognised from the environment with chafa's terminal database: kitty
 * graphics or sixels show the picture at full resolution (scaled down only
 * when the terminal is too small), any other terminal, and any terminal
 * behind tmux or GNU screen, gets braille symbols filling the whole terminal
 * (half blocks on the Linux console, whose fonts have no braille). Before
 * conversion the picture is reduced to the target size by taking the
 * brightest pixel of each block, so that one-pixel lines survive the
 * reduction.
 *
 * ncurses is told the screen is blank, then the picture's bytes go straight
 * to the terminal. A picture is sent again only when the framebuffer or the
 * terminal size changed, or the host repainted the terminal (after a resize,
 * or the request to enlarge it). Leaving removes kitty images; the host then
 * repaints the text page in full, which clears sixels and symbols.
 */
#include "host/tty_graphics.h"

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

#include "pc/graphics.h"
#include "pc/host_link.h"

extern char** environ;

namespace {

constexpr int kDefaultCellWidth = 10;  // pixels, when the terminal does not say
constexpr int kDefaultCellHeight = 20;

struct Picture {
  int width = 0, height = 0;  // pixels handed to chafa
  int columns = 0, rows = 0;  // terminal cells it covers
  int cellWidth = 0, cellHeight = 0;
  ChafaPixelMode mode = CHAFA_PIXEL_MODE_SYMBOLS;
  bool braille = true;  // symbols: braille, else half blocks
  std::vector<uint8_t> rgba;
};

int TerminalFd = STDOUT_FILENO;
bool Shown = false;
uint8_t ShownPixels[kGraphicsWidth * kGraphicsHeight];
winsize ShownSize{};
TtyPictureKind LastKind = TtyPictureKind::None;
long LastBytes = 0;
std::chrono::steady_clock::time_point LastTime;

bool ReadTerminalSize(winsize& size) {
  return ioctl(TerminalFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
}

int Brightness(uint8_t colour) {
  const uint8_t* rgb = VgaPalette[colour & 15];
  return 299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2];
}

// The framebuffer shrunk (or kept) to width x height of the picture's
// top-left region, each target pixel the brightest of its source block.
void ReduceByMaximum(Picture& picture, int width, int height) {
  picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
  for (int ty = 0; ty < height; ++ty) {
    int y0 = ty * kGraphicsHeight / height,
        y1 = std::max(y0 + 1, (ty + 1) * kGraphicsHeight / height);
    for (int tx = 0; tx < width; ++tx) {
      int x0 = tx * kGraphicsWidth / width,
          x1 = std::max(x0 + 1, (tx + 1) * kGraphicsWidth / width);
      uint8_t brightest = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          uint8_t colour = GraphicsPixels[y * kGraphicsWidth + x];
          brightest = Brightness(colour) > Brightness(brightest) ? colour : brightest;
        }
      }
      uint8_t* out = &picture.rgba[(static_cast<size_t>(ty) * picture.width + tx) * 4];
      std::memcpy(out, VgaPalette[brightest & 15], 3);
    }
  }
  for (size_t i = 3; i < picture.rgba.size(); i += 4) {
    picture.rgba[i] = 255;  // opaque everywhere, the padding black
  }
}

// The Linux console's fonts have the half blocks but no braille.
bool BrailleInFont() {
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strncmp(term, "linux", 5) != 0;
}

// Braille cells, 2 x 4 dots each, or half blocks, 1 x 2, over the whole
// terminal.
Picture SymbolPicture(const winsize& size) {
  Picture picture;
  picture.braille = BrailleInFont();
  picture.columns = size.ws_col;
  picture.rows = size.ws_row;
  picture.cellWidth = picture.braille ? 2 : 1;
  picture.cellHeight = picture.braille ? 4 : 2;
  picture.width = picture.columns * picture.cellWidth;
  picture.height = picture.rows * picture.cellHeight;
  ReduceByMaximum(picture, picture.width, picture.height);
  return picture;
}

// Pixels at full size, or scaled down with the aspect kept to fit above
// the last row (so that the terminal does not scroll).
Picture PixelPicture(const winsize& size, ChafaPixelMode mode) {
  Picture picture;
  picture.mode = mode;
  picture.cellWidth = size.ws_xpixel > 0 ? size.ws_xpixel / size.ws_col : kDefaultCellWidth;
  picture.cellHeight = size.ws_ypixel > 0 ? size.ws_ypixel / size.ws_row : kDefaultCellHeight;
  int roomWidth = size.ws_col * picture.cellWidth;
  int roomHeight = std::max(1, size.ws_row - 1) * picture.cellHeight;
  double scale = std::min({1.0, static_cast<double>(roomWidth) / kGraphicsWidth,
                           static_cast<double>(roomHeight) / kGraphicsHeight});
  int width = std::max(1, static_cast<int>(kGraphicsWidth * scale));
  int height = std::max(1, static_cast<int>(kGraphicsHeight * scale));
  picture.columns = (width + picture.cellWidth - 1) / picture.cellWidth;
  picture.rows = (height + picture.cellHeight - 1) / picture.cellHeight;
  picture.width = picture.columns * picture.cellWidth;
  picture.height = picture.rows * picture.cellHeight;
  ReduceByMaximum(picture, width, height);
  return picture;
}

GString* RenderPicture(const Picture& picture, ChafaTermInfo* termInfo) {
  ChafaSymbolMap* symbolMap = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(
      symbolMap, picture.braille ? CHAFA_SYMBOL_TAG_BRAILLE
                                 : static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE |
                                                                CHAFA_SYMBOL_TAG_SOLID |
                                                                CHAFA_SYMBOL_TAG_HALF));
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, picture.columns, picture.rows);
  chafa_canvas_config_set_cell_geometry(config, picture.cellWidth, picture.cellHeight);
  chafa_canvas_config_set_pixel_mode(config, picture.mode);
  // Symbols take the terminal's own foreground on its background (the plot
  // is drawn in one colour on black); pixels the 16 indexed colours, exact
  // for the PC palette's white and black and a third of the work of true
  // colour for sixels.
  bool symbols = picture.mode == CHAFA_PIXEL_MODE_SYMBOLS;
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
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, picture.rgba.data(),
                               picture.width, picture.height, picture.width * 4);
  GString* text = chafa_canvas_print(canvas, termInfo);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbolMap);
  return text;
}

void WriteAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(TerminalFd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;  // the terminal is gone; the host notices on its next read
    }
    done += static_cast<size_t>(written);
  }
}

// Symbol rows each placed by cursor address, so that no line end is needed.
std::string PlacedRows(const GString* text) {
  std::string out;
  int row = 1;
  const char* start = text->str;
  for (const char* end; (end = std::strchr(start, '\n')) != nullptr; start = end + 1) {
    out += "\x1b[" + std::to_string(row++) + ";1H";
    out.append(start, end);
  }
  out += "\x1b[" + std::to_string(row) + ";1H";
  out += start;
  return out + "\x1b[0m";
}

// Inside tmux or GNU screen the environment may still name the terminal
// the multiplexer runs in, but kitty images and sixels do not get through.
bool InMultiplexer() {
  const char* tmux = std::getenv("TMUX");
  const char* screen = std::getenv("STY");
  return (tmux != nullptr && tmux[0] != 0) || (screen != nullptr && screen[0] != 0);
}

void SendPicture(const winsize& size) {
  ChafaTermInfo* termInfo = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  bool pixels = !InMultiplexer();
  bool kitty =
      pixels && chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  bool sixels = pixels && chafa_term_info_have_seq(termInfo, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  Picture picture = kitty    ? PixelPicture(size, CHAFA_PIXEL_MODE_KITTY)
                    : sixels ? PixelPicture(size, CHAFA_PIXEL_MODE_SIXELS)
                             : SymbolPicture(size);
  GString* text = RenderPicture(picture, termInfo);
  std::string bytes = picture.mode == CHAFA_PIXEL_MODE_SYMBOLS
                          ? PlacedRows(text)
                          : "\x1b[1;1H" + std::string(text->str, text->len);
  g_string_free(text, TRUE);
  chafa_term_info_unref(termInfo);
  curs_set(0);
  erase();
  clearok(curscr, TRUE);
  refresh();
  WriteAll(bytes);
  LastTime = std::chrono::steady_clock::now();
  LastKind = kitty    ? TtyPictureKind::Kitty
             : sixels ? TtyPictureKind::Sixels
                      : TtyPictureKind::Symbols;
  LastBytes = static_cast<long>(bytes.size());
}

}  // namespace

void TtyGraphicsAttach(int terminalFd) {
  TerminalFd = terminalFd;
}

TtyPictureKind TtyLastPictureKind() {
  return LastKind;
}
long TtyLastPictureBytes() {
  return LastBytes;
}

std::chrono::steady_clock::time_point TtyLastPictureTime() {
  return LastTime;
}

void TtyPresentGraphics() {
  winsize size{};
  if (!ReadTerminalSize(size)) {
    return;
  }
  bool sameSize = size.ws_col == ShownSize.ws_col && size.ws_row == ShownSize.ws_row &&
                  size.ws_xpixel == ShownSize.ws_xpixel && size.ws_ypixel == ShownSize.ws_ypixel;
  if (Shown && sameSize && std::memcmp(ShownPixels, GraphicsPixels, sizeof ShownPixels) == 0) {
    return;
  }
  SendPicture(size);
  std::memcpy(ShownPixels, GraphicsPixels, sizeof ShownPixels);
  ShownSize = size;
  Shown = true;
}

void TtyForgetGraphics() {
  Shown = false;
}

void TtyLeaveGraphics() {
  if (LastKind == TtyPictureKind::Kitty) {
    WriteAll("\x1b_Ga=d\x1b\\");
  }
  Shown = false;
}

bool HostGraphicsAvailable(std::string& reason) {
  winsize size{};
  if (!ReadTerminalSize(size)) {
    reason = "terminal size unknown";
    return false;
  }
  reason.clear();
  return true;
}
