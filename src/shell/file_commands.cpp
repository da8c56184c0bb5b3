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
#include "shell/shared_steps.h"
#include "tui/dos_errors.h"
#include "tui/path_dialog.h"
#include "tui/path_text.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr char kEnter = 13, kEscape = 27;
constexpr uint8_t kLastRow = 25;
constexpr uint8_t kRowWidth = 80;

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
  answerX = Screen.CursorX - 1;
  answerY = Screen.CursorY;
  WriteLine("");
  if (answerY == kLastRow) {
    --answerY;  // the empty line scrolled the answer up one row
  }
  SaveLayout layout;
  layout.cancelled = answer == kEscape;
  layout.fixed = answer != 'N';
  return layout;
}

// In the extended mode, a save to an existing file asks whether to append
// or replace, the default in the brackets: A for the last save's path, R
// otherwise. Answers A, R or Esc (nothing is written). The prompt stands
// on the empty row the layout question left, so the rows scroll as they
// do without it.
char AskAppendOrReplace(bool appendByDefault) {
  const char standard = appendByDefault ? 'A' : 'R';
  ReadCursor();
  const uint8_t row = Screen.CursorY;
  WriteText(std::string(kRowWidth - 1, ' '));
  MoveCursor(1, row);
  char answer = BracketAnswer(std::string("Append or Replace ? [") + standard + "]",
                              {kEnter, kEscape, 'A', 'R'});
  ReadCursor();
  MoveCursor(Screen.CursorX - 1, Screen.CursorY);
  WriteText(answer == kEscape ? " " : std::string(1, answer == kEnter ? standard : answer));
  return answer == kEnter ? standard : answer;
}

// Appends after an empty line (to the file of the last save, or where the
// user chose it), else creates.
bool OpenForSave(Workspace& workspace, bool append) {
  if (append) {
    DosAppend(workspace.DataFile, workspace.DataPath);
    DosWriteLine(workspace.DataFile, "");
  } else {
    DosRewrite(workspace.DataFile, workspace.DataPath);
  }
  return CheckIo() == 0;
}

// The steps around a save; `save` writes the register with the layout.
template <typename Save>
void SaveCommand(Workspace& workspace, Save save) {
  uint8_t answerX = 0;
  uint8_t answerY = 0;
  const SaveLayout layout = AskSaveLayout(answerX, answerY);
  if (layout.cancelled) {
    return;
  }
  if (!AskFilePath(workspace.DataPath, workspace.ExtendedMode)) {
    return;
  }
  bool append = workspace.DataPath == workspace.LastSavePath;
  const bool asked = workspace.ExtendedMode && DosFileExists(workspace.DataPath);
  uint8_t resumeX = 1;
  uint8_t resumeY = 1;
  if (asked) {
    // On the empty row below the layout's answer; the listing follows it.
    MoveCursor(answerX, answerY);
    WriteText(layout.fixed ? "Y" : "N");
    MoveCursor(1, answerY + 1);
    char answer = AskAppendOrReplace(append);
    if (answer == kEscape) {
      return;
    }
    append = answer == 'A';
    ReadCursor();
    resumeX = Screen.CursorX;
    resumeY = Screen.CursorY;
  }
  if (!OpenForSave(workspace, append)) {
    return;
  }
  if (layout.fixed) {
    MoveCursor(answerX, answerY);
    WriteText("Y");
  }
  if (asked) {
    MoveCursor(resumeX, resumeY);
  }
  if (layout.fixed) {
    save(NumberWidth, DecimalPlaces);
  } else {
    save(0, 0);
  }
  // Write failures are pending until the file is closed; the error box then
  // blanks the listing, so nothing stands on the screen as saved.
  DosClose(workspace.DataFile);
  if (CheckIo() == 0) {
    workspace.LastSavePath = workspace.DataPath;
  }
}

bool OpenForRead(Workspace& workspace) {
  const std::string lastSave = workspace.LastSavePath;
  workspace.LastSavePath.clear();
  if (!AskFilePath(workspace.DataPath, workspace.ExtendedMode)) {
    workspace.LastSavePath = lastSave;  // Esc: nothing happened
    return false;
  }
  DosReset(workspace.DataFile, workspace.DataPath);
  return CheckIo() == 0;
}

// The reader has taken and named each line's result; nothing of the close
// may be left pending for the next command's check.
void CloseAfterReading(Workspace& workspace) {
  DosClose(workspace.DataFile);
  DosIoResult();
}

}  // namespace

void SetDefaultDataPath(Workspace& workspace) {
  std::string directory = DosCurrentDirectory();
  if (directory.empty() || directory.back() != '\\') {
    directory.push_back('\\');
  }
  workspace.DataPath = FormatPath(directory + kDataFileName);
  workspace.LastSavePath.clear();
}

Refusal SavePolynomialCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    return Refusal::None;
  }
  SaveCommand(workspace, [&workspace](uint8_t width, uint8_t decimals) {
    SavePolynomial(workspace, workspace.C, width, decimals, workspace.DataFile);
  });
  return Refusal::None;
}

Refusal SaveRootsCommand(Workspace& workspace) {
  if (workspace.RootC == nullptr) {
    return Refusal::None;
  }
  SaveCommand(workspace, [&workspace](uint8_t width, uint8_t decimals) {
    SaveRoots(workspace, workspace.RootC.get(), width, decimals, workspace.DataFile);
  });
  return Refusal::None;
}

Refusal ReadPolynomialCommand(Workspace& workspace) {
  if (!OpenForRead(workspace)) {
    return Refusal::None;
  }
  Refusal refusal =
      workspace.ExtendedMode
          ? ReadPolynomialStrict(workspace, workspace.C, workspace.DataFile, workspace.Stop)
          : ReadPolynomial(workspace, workspace.C, workspace.DataFile, workspace.Stop);
  CloseAfterReading(workspace);
  return refusal;
}

Refusal ReadRootsCommand(Workspace& workspace) {
  if (!OpenForRead(workspace)) {
    return Refusal::None;
  }
  Refusal refusal = Refusal::None;
  if (workspace.ExtendedMode) {
    refusal = ReadRootsStrict(workspace, workspace.RootC, workspace.DataFile, workspace.MaxDegree,
                              workspace.Stop);
  } else {
    ReadRoots(workspace, workspace.RootC, workspace.DataFile, workspace.MaxDegree);
  }
  CloseAfterReading(workspace);
  return refusal;
}
