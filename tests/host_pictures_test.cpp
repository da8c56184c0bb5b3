// The terminal host showing the graphics screen on a pseudo-terminal, read
// back as a terminal would: kitty pictures decoded to pixels (opaque,
// compressed, at full size, enlarged by a whole factor, or shrunk with the
// texts' digits unchanged), sixels at full size, and braille symbols with
// the texts as terminal text over them. The terminal stays silent at the
// start-up query, so the environment names what it can show.
#include <gtest/gtest.h>
#include <ncurses.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/tty/tty_host.h"
#include "host/tty/tty_screen.h"
#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_text.h"
#include "plot/frequency_graph.h"
#include "plot/frequency_plot.h"
#include "pty_terminal.h"
#include "terminal_output.h"

namespace {

std::unique_ptr<PtyTerminal> Terminal;

class HostPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PtyAnswers silent;
    silent.silent = true;
    Terminal = std::make_unique<PtyTerminal>(PtySize{}, silent);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("TMUX");
    unsetenv("STY");
    FILE* file = fdopen(dup(Terminal->FarSide()), "r+");
    ASSERT_TRUE(file != nullptr && TtyStart(file, file));
  }
  static void TearDownTestSuite() {
    TtyRestore();
    Terminal.reset();
  }

  void SetUp() override {
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    ASSERT_EQ(GraphResult(), grOk);
  }
  void TearDown() override {
    CloseGraph();
    unsetenv("TERM_PROGRAM");
    setenv("TERM", "xterm-256color", 1);
  }

  // The bytes written to show the framebuffer on a terminal of that size,
  // named by TERM.
  static std::string Shown(const char* term, PtySize size) {
    setenv("TERM", term, 1);
    Terminal->Resize(size);
    resizeterm(size.rows, size.columns);  // as ncurses does at the terminal's signal
    TtyRepaintAll();
    Terminal->WaitQuiet(30);
    size_t from = Terminal->OutputSize();
    TtyPresent();
    Terminal->WaitQuiet(60);
    return Terminal->Output().substr(from);
  }

  static void DrawGraphLike() {
    Rectangle(56, 1, 635, 469);
    SetLineStyle(DottedLn, 0, NormWidth);
    Line(57, 240, 634, 240);
    SetTextStyle(SmallFont, HorizDir, 4);
    SetTextJustify(RightText, CenterText);
    OutTextXY(53, 240, "    5.3000");
    OutTextXY(53, 120, "   15.8000");
    SetTextJustify(RightText, TopText);
    OutTextXY(330, 470, "   -6.3");
  }
};

const uint8_t* RgbOf(int colour) {
  return VgaPalette[colour & 15];
}

bool SamePixel(const std::vector<uint8_t>& rgb, size_t at, int colour) {
  return std::memcmp(&rgb[3 * at], RgbOf(colour), 3) == 0;
}

TEST_F(HostPictures, KittyGetsTheFramebufferOpaqueAndCompressedAtFullSize) {
  DrawGraphLike();
  std::string bytes = Shown("xterm-kitty", {100, 40, 10, 20});
  KittyPicture picture = DecodeKitty(bytes);
  ASSERT_TRUE(picture.found);
  EXPECT_EQ(picture.format, "24");  // RGB: no alpha to be less than opaque
  EXPECT_EQ(picture.compression, "z");
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  EXPECT_EQ(picture.columns, 64);
  EXPECT_EQ(picture.rows, 24);
  ASSERT_EQ(picture.pixels.size(), 640u * 480 * 3);
  int differing = 0;
  for (size_t i = 0; i < 640u * 480; ++i) {
    differing += !SamePixel(picture.pixels, i, GraphicsPixels[i]);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_LT(bytes.size(), 100000u);  // raw it would take 1.2 MB in base64
}

TEST_F(HostPictures, AWindowTwiceThePictureEnlargesItByAWholeFactor) {
  DrawGraphLike();
  KittyPicture picture = DecodeKitty(Shown("xterm-kitty", {200, 60, 10, 20}));
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 960);
  int differing = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 1280; ++x) {
      differing += !SamePixel(picture.pixels, static_cast<size_t>(y) * 1280 + x,
                              GraphicsPixels[(y / 2) * kGraphicsWidth + x / 2]);
    }
  }
  EXPECT_EQ(differing, 0);
}

// Whether the strokes of the text (the box around them, ink and black)
// appear pixel for pixel somewhere in the picture.
bool TextFoundIn(const KittyPicture& picture, const GraphicsText& text) {
  int left = text.left + text.width, right = text.left - 1;
  int top = text.top + text.height, bottom = text.top - 1;
  for (int y = text.top; y < text.top + text.height; ++y) {
    for (int x = text.left; x < text.left + text.width; ++x) {
      if (GraphicsTextInk[y * kGraphicsWidth + x]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  std::vector<std::vector<bool>> ink;
  for (int y = top; y <= bottom; ++y) {
    std::vector<bool> row;
    for (int x = left; x <= right; ++x) {
      row.push_back(GraphicsTextInk[y * kGraphicsWidth + x] != 0);
    }
    ink.push_back(row);
  }
  int height = static_cast<int>(ink.size()), width = right - left + 1;
  for (int atTop = 0; atTop + height <= picture.height; ++atTop) {
    for (int atLeft = 0; atLeft + width <= picture.width; ++atLeft) {
      bool all = true;
      for (int y = 0; y < height && all; ++y) {
        for (int x = 0; x < width && all; ++x) {
          size_t at = static_cast<size_t>(atTop + y) * picture.width + atLeft + x;
          all = SamePixel(picture.pixels, at, ink[y][x] ? 15 : 0);
        }
      }
      if (all) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(HostPictures, AShrunkPictureKeepsEveryDigitOfItsTexts) {
  DrawGraphLike();
  // 80 x 25 cells of a 6 x 13 font: room for 65 % of the picture.
  KittyPicture picture = DecodeKitty(Shown("xterm-kitty", {80, 25, 6, 13}));
  ASSERT_EQ(picture.width, 420);  // 416 pixels, whole cells
  ASSERT_EQ(picture.height, 312);
  ASSERT_EQ(GraphicsTexts.size(), 3u);
  for (const GraphicsText& text : GraphicsTexts) {
    EXPECT_TRUE(TextFoundIn(picture, text)) << text.text;
  }
}

TEST_F(HostPictures, SixelsWhereTheEnvironmentNamesATerminalWithThem) {
  DrawGraphLike();
  int width = 0, height = 0;
  std::string bytes = Shown("mlterm", {100, 40, 10, 20});
  ASSERT_TRUE(SixelSize(bytes, 0, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(bytes.find("\x1b_G"), std::string::npos);
  // Room for twice the picture, but a terminal that does not say how large a
  // sixel picture it shows gets none above xterm's 1000 x 1000.
  ASSERT_TRUE(SixelSize(Shown("mlterm", {200, 60, 10, 20}), 0, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
}

TEST_F(HostPictures, SymbolsShowTheTextsAsTerminalTextWithoutTheirStrokes) {
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(RightText, CenterText);
  OutTextXY(53, 240, "    5.2419");
  SetTextJustify(RightText, TopText);
  OutTextXY(330, 470, "   -6.3");
  Line(400, 100, 400, 200);
  std::string bytes = Shown("xterm-256color", {80, 25, 10, 20});
  ScreenModel screen(80, 25);
  screen.Feed(bytes);
  EXPECT_EQ(screen.Row(12).substr(0, 3 + 6), "\u28005.2419")
      << screen.Row(12);  // blank braille, then the text ending at column 7 of 0..79
  EXPECT_NE(screen.Row(24).find("-6.3"), std::string::npos) << screen.Row(24);
  int inked = 0;
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      const std::string& cell = screen.Cell(row, column);
      inked += cell.size() == 3 && cell != "\u2800";  // a braille cell with dots
    }
  }
  EXPECT_EQ(inked, 6);  // the line alone, 100 pixels down one column
  EXPECT_NE(bytes.find("\x1b[0;38;5;231;48;5;16m"), std::string::npos);  // white on black
}

// An 80 x 24 terminal gets every kind of picture within its rows: pixels
// above the last row (so that it does not scroll), symbols on all 24.
TEST_F(HostPictures, EveryPictureFitsTheRowsOfAn80x24Terminal) {
  DrawGraphLike();
  const PtySize size{80, 24, 10, 20};
  KittyPicture kitty = DecodeKitty(Shown("xterm-kitty", size));
  ASSERT_TRUE(kitty.found);
  EXPECT_EQ(kitty.rows, 23);
  int width = 0, height = 0;
  ASSERT_TRUE(SixelSize(Shown("mlterm", size), 0, width, height));
  EXPECT_LE(height, 23 * 20);
  EXPECT_GT(height, 22 * 20);
  std::string symbols = Shown("xterm-256color", size);
  int lowest = 0;  // the lowest row placed at, 1-based
  for (size_t at = symbols.find("\x1b["); at != std::string::npos;
       at = symbols.find("\x1b[", at + 1)) {
    int row = 0, column = 0;
    char final = 0;
    if (std::sscanf(symbols.c_str() + at, "\x1b[%d;%d%c", &row, &column, &final) == 3 &&
        final == 'H') {
      lowest = std::max(lowest, row);
    }
  }
  EXPECT_EQ(lowest, 24);
  EXPECT_EQ(symbols.find("enlarge"), std::string::npos);
}

// The frequency response of the Butterworth low-pass at 80 x 24 and 80 x 25:
// in symbols every text of the picture keeps a place as terminal text;
// kitty pictures and sixels fit above the last row.
TEST_F(HostPictures, AFrequencyResponseKeepsEveryTextOnBothTerminalHeights) {
  StopCheck never;
  Polynomial one, b;
  PolyInit(one);
  PolyInit(b);
  for (auto [c, k] : {std::pair{1.0L, 4}, {2.6131259L, 3}, {3.4142136L, 2}, {2.6131259L, 1}}) {
    PolyAddTerm(b, {c, 0}, static_cast<int16_t>(k));
  }
  PolyAddTerm(b, {1, 0}, 0);
  PolyAddTerm(one, {1, 0}, 0);
  FrequencyRequest request;
  request.h = {&one, &b};
  request.name = "A/B";
  DrawFrequencyScreen(PlanFrequencyPicture(request, never));
  for (int rows : {24, 25}) {
    const PtySize size{80, rows, 10, 20};
    ScreenModel screen(80, rows);
    screen.Feed(Shown("xterm-256color", size));
    std::string page;
    for (int row = 0; row < rows; ++row) {
      page += screen.Row(row) + "\n";
    }
    for (const GraphicsText& text : GraphicsTexts) {
      std::string shown = text.text.substr(text.text.find_first_not_of(' '));
      EXPECT_NE(page.find(shown), std::string::npos) << rows << " rows: " << shown << "\n" << page;
    }
    KittyPicture kitty = DecodeKitty(Shown("xterm-kitty", size));
    ASSERT_TRUE(kitty.found);
    EXPECT_EQ(kitty.rows, rows - 1);
    int width = 0, height = 0;
    ASSERT_TRUE(SixelSize(Shown("mlterm", size), 0, width, height));
    EXPECT_LE(height, (rows - 1) * 20);
  }
}

}  // namespace
