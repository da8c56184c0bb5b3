// The file path dialog: splitting and letter case as tables, then scripted
// dialogs with the drive and path checks, PgUp, and the console window.
#include <gtest/gtest.h>

#include <vector>

#include "pc/console.h"
#include "support/session.h"
#include "tui/path_dialog.h"
#include "tui/path_text.h"
#include "tui/screen.h"

namespace {

// Runs three tables straight through the text helpers, without starting a session or a screen.
TEST(PathTextTest, SplitFormatAndCapitalise) {
  // A missing drive becomes "C:" and a missing directory part becomes a single backslash, so
  // "Olvar.Dat" splits like a file in the root of C. The directory part keeps its backslash at
  // both ends, and the dot goes into neither the name nor the extension.
  const struct {
    std::string path, drive, directories, name, extension;
  } splits[] = {
      {"C:\\WORK\\Olvar.Dat", "C:", "\\WORK\\", "Olvar", "Dat"},
      {"C:\\Olvar.Dat", "C:", "\\", "Olvar", "Dat"},
      {"D:\\A\\B\\C.", "D:", "\\A\\B\\", "C", ""},
      {"Olvar.Dat", "C:", "\\", "Olvar", "Dat"},
  };
  for (const auto& s : splits) {
    const PathParts parts = SplitPath(s.path);
    EXPECT_EQ(parts.drive, s.drive) << s.path;
    EXPECT_EQ(parts.path, s.directories) << s.path;
    EXPECT_EQ(parts.name, s.name) << s.path;
    EXPECT_EQ(parts.extension, s.extension) << s.path;
  }
  // FormatPath raises the first letter of a part but does not lower the rest: "c:\work" becomes
  // "C:\Work", while "C:\WORK" stays as it is.
  const std::pair<std::string, std::string> formats[] = {
      {"c:\\work\\olvar.dat", "C:\\Work\\Olvar.Dat"},
      {"C:\\WORK\\Olvar.Dat", "C:\\WORK\\Olvar.Dat"},
      {"\\x.", "\\X."},
      {"", ""},
  };
  for (const auto& [text, expected] : formats) {
    EXPECT_EQ(FormatPath(text), expected) << text;
  }
  // CapitaliseWords also lowers the letters after the first, and a new word starts after the given
  // separator. The byte 0x8E lies outside ASCII and must come through unchanged.
  const struct {
    std::string text;
    char separator;
    std::string expected;
  } words[] = {
      {"DATA FILE", ' ', "Data File"},
      {"\\WORK\\DATA\\", '\\', "\\Work\\Data\\"},
      {"POLY", ' ', "Poly"},
      {"d", ' ', "D"},
      {"a:", ' ', "A:"},
      {"x \x8E", ' ', "X \x8E"},
      {"", ' ', ""},
  };
  for (const auto& w : words) {
    EXPECT_EQ(CapitaliseWords(w.text, w.separator), w.expected) << w.text;
  }
}

std::vector<PcKey> Keys(std::initializer_list<std::vector<PcKey>> parts) {
  std::vector<PcKey> keys;
  for (const auto& part : parts) {
    keys.insert(keys.end(), part.begin(), part.end());
  }
  return keys;
}

// Plain characters carry scan code 0. The cast keeps bytes above 127 from turning negative where
// char is signed.
std::vector<PcKey> Typed(const std::string& text) {
  std::vector<PcKey> keys;
  for (char c : text) {
    keys.push_back({static_cast<uint8_t>(c), 0});
  }
  return keys;
}

// One Enter leaves one field, so from the drive field two of them reach the file name and four
// accept the form.
std::vector<PcKey> Enters(int n) {
  return std::vector<PcKey>(n, kEnterKey);
}

const std::vector<PcKey> kClear = {{0, 117}};  // Ctrl-End
const std::vector<PcKey> kPgUp = {kPgUpKey};
// An accepted dialog gives back "Work", so "WORK" in a result proves that the old path was kept.
const std::string kStart = "C:\\WORK\\Olvar.Dat";

// The window and cursor are set after InitScreen to values the dialog would not leave by chance,
// so that a test can check what it hands back. With too few keys the result is ScriptEnded and the
// screen stays as it was at the last wait.
SessionEnd Ask(std::string& path, const std::vector<PcKey>& keys) {
  StartSession(keys);
  InitScreen();
  SetWindow(5, 3, 60, 20);
  PlaceCursor(4, 4);
  return RunSession([&] { AskFilePath(path); });
}

TEST(PathDialogTest, ShowsTheSplitPathInItsBox) {
  std::string path = kStart;
  EXPECT_EQ(Ask(path, {}).how, SessionEnd::How::ScriptEnded);
  // substr counts from 0 and columns from 1, so this text starts in column 18 and the drive field
  // in column 30.
  EXPECT_EQ(ScreenRow(11).substr(17, 15), "Disk Drive [C:]");
  EXPECT_EQ(ScreenRow(12).substr(18, 53), "File Path [\\WORK\\" + std::string(35, ' ') + "]");
  EXPECT_EQ(ScreenRow(13).substr(18, 27), "File Name [Olvar   ]. [Dat]");
  EXPECT_EQ(ScreenChar(15, 10), 0xD5);  // double horizontal, single vertical
  EXPECT_EQ(ScreenChar(73, 14), 0xBE);
  EXPECT_EQ(ScreenAttr(15, 10), 0x1F);
  EXPECT_EQ(ScreenAttr(18, 11), 0x1F);
  EXPECT_EQ(ScreenAttr(30, 11), 0x4B);  // the drive field, being edited
  EXPECT_EQ(ScreenAttr(30, 12), 0x1F);
}

TEST(PathDialogTest, ScriptedDialogs) {
  const struct {
    const char* name;
    std::vector<PcKey> keys;
    std::string expected;
    // A refused character costs 160 + 1200 ms instead, so the dot, the blank and the @ in the last
    // case add up to 4080.
    uint64_t sleptMs;  // 1111 for each check message
  } cases[] = {
      {"unchanged", Enters(4), "C:\\Work\\Olvar.Dat", 0},
      {"drive letter gets its colon", Keys({kClear, Typed("d"), Enters(4)}), "D:\\Work\\Olvar.Dat",
       0},
      {"empty drive asks again", Keys({kClear, Enters(4), Typed("e"), Enters(4)}),
       "E:\\Work\\Olvar.Dat", 1111},
      {"lone colon asks again",
       Keys({kClear, Typed(":"), Enters(4), kClear, Typed("a"), Enters(4)}), "A:\\Work\\Olvar.Dat",
       1111},
      {"long directory name cut",
       Keys({Enters(1), kClear, Typed("VERYLONGNAME"), Enters(3), Enters(4)}),
       "C:\\Verylong\\Olvar.Dat", 1111},
      {"path gets its backslashes", Keys({Enters(1), kClear, Typed("work\\programs"), Enters(3)}),
       "C:\\Work\\Programs\\Olvar.Dat", 0},
      {"every directory name checked",
       Keys({Enters(1), kClear, Typed("a\\bcdefghij\\c"), Enters(3), Enters(4)}),
       "C:\\A\\Bcdefghi\\C\\Olvar.Dat", 1111},
      {"name and extension capitalised",
       Keys({Enters(2), kClear, Typed("POLY"), Enters(1), kClear, Typed("DAT")}),
       "C:\\Work\\Poly.Dat", 0},
      {"empty path is the root", Keys({Enters(1), kClear, Enters(3)}), "C:\\Olvar.Dat", 0},
      {"pgup keeps the old path", Keys({Enters(2), kClear, Typed("NEW"), kPgUp}), kStart, 0},
      {"pgup only once the form passes", Keys({kClear, kPgUp, Typed("z"), kPgUp}), kStart, 1111},
      {"dot and blank refused in the name", Keys({Enters(2), Typed(". @"), Enters(2)}),
       "C:\\Work\\Olvar.Dat", 3 * (160 + 1200)},
  };
  for (const auto& c : cases) {
    std::string path = kStart;
    EXPECT_EQ(Ask(path, c.keys).how, SessionEnd::How::Returned) << c.name;
    EXPECT_EQ(path, c.expected) << c.name;
    // The sleep total tells a form that passed at once from one that was asked again; it has to
    // start from zero in each Ask for the later 0 cases to hold.
    EXPECT_EQ(ScriptSleptMs(), c.sleptMs) << c.name;
  }
}

// The script stops right after the check has cut the name to eight characters. The dialog is still
// open then, so the field shows the short name while the caller's path is untouched.
TEST(PathDialogTest, ShortenedNameStaysInTheField) {
  std::string path = kStart;
  Ask(path, Keys({Enters(1), kClear, Typed("VERYLONGNAME"), Enters(3)}));
  EXPECT_NE(ScreenRow(12).find("File Path [\\Verylong\\"), std::string::npos) << ScreenText();
  EXPECT_EQ(path, kStart);
}

TEST(PathDialogTest, GivesTheConsoleWindowBack) {
  std::string path = kStart;
  Ask(path, Enters(4));
  const TextWindow window = ReadWindow();
  EXPECT_EQ(window.x1, 5);
  EXPECT_EQ(window.y1, 3);
  EXPECT_EQ(window.x2, 60);
  EXPECT_EQ(window.y2, 20);
  // The cursor was put at (4, 4) before the dialog; it comes back at the window's top left corner,
  // not at its old place.
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 1);
  // The box area is restored.
  EXPECT_EQ(Trimmed(ScreenRow(12)), "");
}

}  // namespace
