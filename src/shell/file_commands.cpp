/*
 * F5 to F8: save C or RootC to a text file and read them back. Each command
 * takes the path from the path dialog into DataPath, opens DataFile, lets
 * CheckIo name an opening error and stops on it. A save to the path of the
 * previous save appends after an empty line; any other save creates the
 * file anew. Reading forgets the last save, so the next save creates. A
 * save becomes the last save only once its file is closed without error,
 * so a failed save is never appended to.
 */
#include "shell/file_commands.h"

#include "present/display.h"
#include "present/files.h"
#include "shell/registers.h"
#include "shell/shared_steps.h"
#include "tui/dos_errors.h"
#include "tui/path_dialog.h"
#include "tui/path_text.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

std::string DataPath = "C:\\Olvar.Dat";
std::string LastSavePath;
DosFile DataFile;

namespace {

constexpr char kEnter = 13, kEscape = 27;
constexpr uint8_t kLastRow = 25;

struct SaveLayout {
  bool fixed = true;  // Y or Enter: width 18, 8 decimals; N: exponent form
  bool cancelled = false;
};

// "Decimal Places ? [Y]": Enter stands for Y and is shown as Y once the file
// is open.
SaveLayout AskSaveLayout(uint8_t& answerX, uint8_t& answerY) {
  WriteLine("");
  const char answer = BracketAnswer("Decimal Places ? [Y]", {kEnter, kEscape, 'N', 'Y'});
  ReadCursor();
  answerX = CursorX - 1;
  answerY = CursorY;
  WriteLine("");
  if (answerY == kLastRow) {
    --answerY;  // the empty line scrolled the answer up one row
  }
  SaveLayout layout;
  layout.cancelled = answer == kEscape;
  layout.fixed = answer != 'N';
  return layout;
}

// Appends after an empty line to the file of the last save, else creates.
bool OpenForSave() {
  if (DataPath == LastSavePath) {
    DosAppend(DataFile, DataPath);
    DosWriteLine(DataFile, "");
  } else {
    DosRewrite(DataFile, DataPath);
  }
  return CheckIo() == 0;
}

// The steps around a save; `save` writes the register with the layout.
template <typename Save>
void SaveCommand(Save save) {
  uint8_t answerX = 0;
  uint8_t answerY = 0;
  const SaveLayout layout = AskSaveLayout(answerX, answerY);
  if (layout.cancelled) {
    return;
  }
  AskFilePath(DataPath);
  if (!OpenForSave()) {
    return;
  }
  if (layout.fixed) {
    MoveCursor(answerX, answerY);
    WriteText("Y");
    save(NumberWidth, DecimalPlaces);
  } else {
    save(0, 0);
  }
  // Write failures are pending until the file is closed; the error box then
  // blanks the listing, so nothing stands on the screen as saved.
  DosClose(DataFile);
  if (CheckIo() == 0) {
    LastSavePath = DataPath;
  }
}

bool OpenForRead() {
  LastSavePath.clear();
  AskFilePath(DataPath);
  DosReset(DataFile, DataPath);
  return CheckIo() == 0;
}

// The reader has taken and named each line's result; nothing of the close
// may be left pending for the next command's check.
void CloseAfterReading() {
  DosClose(DataFile);
  DosIoResult();
}

}  // namespace

void SetDefaultDataPath() {
  std::string directory = DosCurrentDirectory();
  if (directory.empty() || directory.back() != '\\') {
    directory.push_back('\\');
  }
  DataPath = FormatPath(directory + kDataFileName);
  LastSavePath.clear();
}

void SavePolynomialCommand() {
  if (PolyIsEmpty(C)) {
    return;
  }
  SaveCommand(
      [](uint8_t width, uint8_t decimals) { SavePolynomial(C, width, decimals, DataFile); });
}

void SaveRootsCommand() {
  if (RootC == nullptr) {
    return;
  }
  SaveCommand(
      [](uint8_t width, uint8_t decimals) { SaveRoots(RootC.get(), width, decimals, DataFile); });
}

void ReadPolynomialCommand() {
  if (!OpenForRead()) {
    return;
  }
  ReadPolynomial(C, DataFile);
  CloseAfterReading();
}

void ReadRootsCommand() {
  if (!OpenForRead()) {
    return;
  }
  ReadRoots(RootC, DataFile);
  CloseAfterReading();
}
