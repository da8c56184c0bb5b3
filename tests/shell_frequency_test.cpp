// The Frequency Response command on a workspace: its questions, its
// refusals, the half-power lines after the picture and, with printing on,
// the picture file and the table of samples on the printer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "shell/frequency_command.h"
#include "shell/workspace.h"
#include "support/png_picture.h"
#include "support/scratch_directory.h"
#include "support/session.h"
#include "tui/screen.h"

namespace {

// Runs the frequency response command on workspaces built from rows of real part, imaginary part
// and order, and checks the results against values worked out independently here. Run turns
// characters into keys, and the command asks its questions, draws, and leaves the half-power lines
// on the text screen. With printing on it also leaves a picture file and a table in LPT1.PRN,
// which ReadTable turns back into numbers. The refusal cases stop in a message box before any
// drawing.
Polynomial Poly(const std::vector<std::vector<long double>>& terms) {
  Polynomial p;
  PolyInit(p);
  for (const auto& t : terms) {
    PolyAddTerm(p, Complex{t[0], t[1]}, static_cast<int16_t>(t[2]));
  }
  return p;
}

// The index is the power of s. The command's denominator and the check below use the same rounded
// numbers, so the rounding does not disturb the table comparison.
const std::vector<long double> kButterworth = {1, 2.6131259L, 3.4142136L, 2.6131259L, 1};

Polynomial ButterworthDenominator() {
  std::vector<std::vector<long double>> terms;
  for (size_t k = 0; k < kButterworth.size(); ++k) {
    terms.push_back({kButterworth[k], 0, static_cast<long double>(k)});
  }
  return Poly(terms);
}

struct TableLine {
  long double frequency, decibels, degrees;
};

std::vector<TableLine> ReadTable(const std::string& text) {
  std::vector<TableLine> table;
  std::istringstream lines(text);
  TableLine line{};
  // Reading stops at the first thing that is not three numbers. A heading would give an empty
  // table and stray text a short one, which the count of 500 catches.
  while (lines >> line.frequency >> line.decibels >> line.degrees) {
    table.push_back(line);
  }
  return table;
}

class FrequencyCommand : public ScratchDirectoryTest {
 protected:
  // Runs the command on `workspace` with the keys; the script ends with the
  // session.
  SessionEnd Run(Workspace& workspace, const std::string& keys) {
    std::vector<PcKey> script;
    for (char c : keys) {
      script.push_back(c == '\r' ? kEnterKey : CharKey(c));
    }
    StartSession(script);
    InitScreen();
    return RunSession([&] { FrequencyResponseCommand(workspace); });
  }
};

TEST_F(FrequencyCommand, ButterworthPrintedAsPictureAndTable) {
  Workspace workspace;
  workspace.A = Poly({{1, 0, 0}});
  workspace.B = ButterworthDenominator();
  workspace.PrintingOn = true;
  // a and s choose A / B on the s-plane, a lone Enter takes the whole default range, and the space
  // closes the picture.
  SessionEnd end = Run(workspace, "as\r ");
  ASSERT_EQ(end.how, SessionEnd::How::Returned) << ScreenText();
  EXPECT_TRUE(workspace.PrintingOn);
  PictureComparison picture = CompareWithFramebuffer(HostPath("PLOT0001.PNG"));
  ASSERT_EQ(picture.error, "");
  EXPECT_EQ(picture.differing, 0);
  // After the picture: the half-power point, a decade from the poles' |p| = 1.
  std::string row = Trimmed(ScreenRow(1));
  ASSERT_EQ(row.substr(0, 13), "-3 dB at w = ") << ScreenText();
  // At w = 1 the odd terms cancel and B = 1 - 3.4142136 + 1 = -1.4142136, the square root of 2 in
  // size but for the rounding. The point is therefore near 1, not exactly there.
  EXPECT_NEAR(std::stold(row.substr(13)), 1, 1e-6L);
  // The table: 500 lines from 0.1 to 10, against 1 / B(jw) in std::complex.
  std::vector<TableLine> table = ReadTable(ReadHostFile("LPT1.PRN"));
  ASSERT_EQ(table.size(), 500u);
  EXPECT_NEAR(table.front().frequency, 0.1L, 1e-15L);
  EXPECT_NEAR(table.back().frequency, 10, 1e-13L);
  long double previous = 0;
  for (const TableLine& line : table) {
    std::complex<long double> s(0, line.frequency), b = 0;
    // Horner's rule from the highest power down; testing before the decrement lets the unsigned k
    // reach 0 without wrapping.
    for (size_t k = kButterworth.size(); k-- > 0;) {
      b = b * s + kButterworth[k];
    }
    ASSERT_NEAR(line.decibels, -20 * std::log10(std::abs(b)), 1e-12L) << line.frequency;
    // Unwrapped: the closed form's angle less whole turns, near the line before.
    long double degrees = -std::arg(b) * 180 / 3.14159265358979323846L;
    // With -345 on the line before and an angle of 10, (10 + 345) / 360 rounds to 1, and 10 - 360
    // = -350 continues the curve.
    degrees -= 360 * std::round((degrees - previous) / 360);
    ASSERT_NEAR(line.degrees, degrees, 1e-11L) << line.frequency;
    previous = line.degrees;
  }
}

TEST_F(FrequencyCommand, ZPlaneAsksNoRangeAndWritesTheHalfPowerAngle) {
  Workspace workspace;
  workspace.A = Poly({{1, 0, 0}});
  workspace.B = Poly({{-0.5L, 0, -1}, {1, 0, 0}});  // 1 - 0.5 z^-1
  SessionEnd end = Run(workspace, "az ");
  ASSERT_EQ(end.how, SessionEnd::How::Returned) << ScreenText();
  std::string row = Trimmed(ScreenRow(1));
  ASSERT_EQ(row.substr(0, 22), "-3 dB at theta / pi = ") << ScreenText();
  // The squared size of B is 1.25 - cos(theta), smallest at theta = 0 with 0.25. Half the peak
  // power needs 0.5, so cos(theta) = 0.75.
  EXPECT_NEAR(std::stold(row.substr(22)), std::acos(0.75L) / 3.14159265358979323846L, 1e-15L);
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "");  // printing off
}

TEST_F(FrequencyCommand, RefusalsLeaveTheRegistersAndDrawNothing) {
  // The flags choose which registers are filled. The last four cases fill them all and fail on the
  // range: reversed, zero, not a number, and equal ends.
  struct Case {
    bool withA, withB, withC;
    std::string keys, message;
  } cases[] = {
      {true, true, false, "c", "C is Empty.  Nothing to plot."},
      {false, true, true, "a", "A or B is Empty.  Nothing to plot."},
      {true, false, true, "a", "A or B is Empty.  Nothing to plot."},
      {true, true, true, "as2\r1\r", "Can not plot: the Range must be 0 < w1 < w2."},
      {true, true, true, "as0\r1\r", "Can not plot: the Range must be 0 < w1 < w2."},
      {true, true, true, "as.\r\r", "Can not plot: the Range must be 0 < w1 < w2."},
      {true, true, true, "as1\r1\r", "Can not plot: the Range must be 0 < w1 < w2."},
  };
  for (const Case& c : cases) {
    Workspace workspace;
    if (c.withA) {
      workspace.A = Poly({{1, 0, 0}});
    }
    if (c.withB) {
      workspace.B = Poly({{1, 0, 0}, {1, 0, 1}});
    }
    if (c.withC) {
      workspace.C = Poly({{2, 0, 1}});
    }
    SessionEnd end = Run(workspace, c.keys);
    EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded) << c.keys;  // waiting in the box
    EXPECT_NE(ScreenText().find(c.message), std::string::npos) << c.keys << "\n" << ScreenText();
    // The refusal came before graphics were opened.
    EXPECT_FALSE(GraphicsMode);
    EXPECT_EQ(PolyIsEmpty(workspace.A), !c.withA);
    EXPECT_EQ(PolyIsEmpty(workspace.C), !c.withC);
  }
  // B = 0: every sample is a pole.
  Workspace workspace;
  workspace.A = Poly({{1, 0, 0}});
  // A zero polynomial is not an empty register, so it passes the check for empty ones and is
  // refused for its samples.
  workspace.B = Poly({{0, 0, 0}});
  EXPECT_EQ(Run(workspace, "az").how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenText().find("Can not plot a Response that is Zero or Infinite everywhere."),
            std::string::npos)
      << ScreenText();
}

}  // namespace
