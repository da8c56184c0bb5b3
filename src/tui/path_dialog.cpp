/*
 * The file path dialog: a form of four fields (drive, path, name,
 * extension) over a framed box, edited until the drive and the path pass the
 * check. The form, its fields and the box buffer live for one call only.
 */
#include "tui/path_dialog.h"

#include <memory>

#include "pc/console.h"
#include "pc/window_record.h"
#include "tui/path_text.h"
#include "tui/screen_draw.h"
#include "tui/timed_message.h"

namespace {

constexpr uint8_t kBoxAttr = 0x1F;
// The frame takes the outer cells, so the fields set up on rows 11 to 13 stand inside it.
constexpr uint8_t kBoxX = 15, kBoxY = 10, kBoxWidth = 59, kBoxHeight = 5;
constexpr uint8_t kFieldFg = 11, kFieldBg = 4;
constexpr uint8_t kMessageFg = 15, kMessageBg = 1;
constexpr uint16_t kMessageDelayMs = 1111;
constexpr size_t kDirectoryNameLimit = 8;

// The order doubles as the index into form.Fields, by which ValidatePathForm finds the drive and
// the path, so SetUpForm must install the fields in this order.
enum PathField { kDrive, kPath, kName, kExtension, kFieldCount };

// The dialog's form with its four fields, taken from the heap as one record.
struct PathForm {
  // Its Fields point into the array beside it, so the record must stay where it is once SetUpForm
  // has run.
  FieldForm form;
  EditField fields[kFieldCount];
};

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kDigits[] = "0123456789";
// Colon, backslash and full stop are left out because they separate the parts of a path; a field
// that accepts one of the first two adds it itself.
constexpr char kMarks[] = "!\"#$%&'(),-/;=[]^_`{}~";

// Letters, digits, the marks above, code 127 and codes 128 to 255.
CharSet NameCharacters() {
  CharSet set = CharSetOf(std::string(kLetters) + kDigits + kMarks);
  // The counter is wider than a byte, since a byte could never exceed 255 and the loop would not
  // end.
  for (int c = 127; c <= 255; ++c) {
    set.set(c);
  }
  return set;
}

CharSet PathCharacters() {
  return NameCharacters().set('\\');
}

void SetUpField(EditField& field,
                const std::string& label,
                uint8_t firstCol,
                uint8_t lastCol,
                uint8_t row,
                const CharSet& allowed,
                const std::string& text) {
  field.Label = label;
  field.Brackets = "[]";
  field.Allowed = allowed;
  field.FirstCol = firstCol;
  field.LastCol = lastCol;
  field.Row = row;
  field.Fg = kFieldFg;
  field.Bg = kFieldBg;
  field.Text = text;
}

void SetUpForm(PathForm& dialog, const PathParts& parts) {
  EditField* fields = dialog.fields;
  SetUpField(fields[kDrive], "Disk Drive", 30, 31, 11, CharSetOf(std::string(kLetters) + ":"),
             parts.drive);
  SetUpField(fields[kPath], "File Path", 30, 70, 12, PathCharacters(), parts.path);
  SetUpField(fields[kName], "File Name", 30, 37, 13, NameCharacters().set(':'), parts.name);
  // The label stands for the full stop between name and extension, which SplitPath drops and
  // AskFilePath puts back.
  SetUpField(fields[kExtension], ".", 42, 44, 13, NameCharacters().set(':'), parts.extension);
  dialog.form.StartField = 0;
  dialog.form.FieldCount = kFieldCount;
  for (int n = 0; n < kFieldCount; ++n) {
    dialog.form.Fields[n] = &fields[n];
  }
}

// Cuts every directory name of a path that begins and ends with "\" to its
// first eight characters; true when one was longer.
bool ShortenDirectoryNames(std::string& path) {
  bool shortened = false;
  // Each name lies between two backslashes, and the last backslash ends the walk. In
  // "\LONGDIRNAME\" the name is 11 long, so three characters go from index 9, leaving
  // "\LONGDIRN\". The erase makes the old end position stale, hence the new search from the slash.
  for (size_t slash = path.find('\\'); slash != std::string::npos;
       slash = path.find('\\', slash + 1)) {
    const size_t next = path.find('\\', slash + 1);
    if (next == std::string::npos) {
      break;
    }
    const size_t length = next - slash - 1;
    if (length > kDirectoryNameLimit) {
      path.erase(slash + 1 + kDirectoryNameLimit, length - kDirectoryNameLimit);
      shortened = true;
    }
  }
  return shortened;
}

// Gives the path the outer backslashes ShortenDirectoryNames relies on: "dos\BIN" becomes
// "\Dos\Bin\", an empty path "\". The empty case comes first because front and back need a
// character.
void NormalisePath(std::string& path) {
  if (path.empty()) {
    path = '\\';
  }
  if (path.front() != '\\') {
    path.insert(path.begin(), '\\');
  }
  if (path.back() != '\\') {
    path.push_back('\\');
  }
  path = CapitaliseWords(path, '\\');
}

}  // namespace

bool ValidatePathForm(FieldForm& form) {
  std::string& drive = form.Fields[kDrive]->Text;
  std::string& path = form.Fields[kPath]->Text;
  if (drive.empty()) {
    ShowTimedMessage("You must specify a Drive Designation", kMessageFg, kMessageBg,
                     kMessageDelayMs);
    return false;
  }
  // "C" becomes "C:", while a lone ":" stays one character long and fails the size test below.
  if (drive.size() == 1 && drive[0] != ':') {
    drive.push_back(':');
  }
  bool invalid = drive.size() < 2;
  NormalisePath(path);
  // The call stands before the "or" so that names are cut even when the drive has already failed.
  // A cut refuses the form once; the shortened path passes on the next try.
  invalid = ShortenDirectoryNames(path) || invalid;
  if (invalid) {
    ShowTimedMessage("Invalid Path - Try Again", kMessageFg, kMessageBg, kMessageDelayMs);
    return false;
  }
  return true;
}

bool AskFilePath(std::string& path, bool escapeCancels) {
  const uint8_t savedAttr = CurrentAttr;
  const TextWindow savedWindow = ReadWindow();
  auto dialog = std::make_unique<PathForm>();
  BlockBuffer buffer = NewBlockBuffer();
  SetWindow(1, 1, 80, 25);
  SetUpForm(*dialog, SplitPath(path));

  CurrentAttr = kBoxAttr;
  SaveAndClearBlock(*buffer, kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxAttr);
  DrawFrame('D', 'S', kBoxX, kBoxY, kBoxWidth, kBoxHeight, kBoxAttr);
  WindowRecordOpen(kBoxY, kBoxHeight);
  FieldForm* form = &dialog->form;
  FieldsEnd end = FieldsEnd::LastField;
  do {
    // Escape is tested before the check, so cancelling shows no message; PgUp still has to pass
    // it.
    end = EditFields(form, escapeCancels);
  } while (end != FieldsEnd::Escape && !ValidatePathForm(*form));
  CurrentAttr = savedAttr;
  RestoreBlock(*buffer, kBoxX, kBoxY, kBoxWidth, kBoxHeight);
  WindowRecordClose();

  EditField* fields = dialog->fields;
  // The path is absent here because NormalisePath has already set its case, word by word between
  // backslashes.
  for (PathField n : {kDrive, kName, kExtension}) {
    fields[n].Text = CapitaliseWords(fields[n].Text, ' ');
  }
  if (end != FieldsEnd::PgUp && end != FieldsEnd::Escape) {
    // "C:", "\Dos\", "Edit" and "Com" give "C:\Dos\Edit.Com"; with an empty extension the full
    // stop remains at the end.
    path = FormatPath(fields[kDrive].Text + fields[kPath].Text + fields[kName].Text + "." +
                      fields[kExtension].Text);
  }
  SetWindow(savedWindow.x1, savedWindow.y1, savedWindow.x2, savedWindow.y2);
  // PgUp also answers true, although the path is unchanged.
  return end != FieldsEnd::Escape;
}
