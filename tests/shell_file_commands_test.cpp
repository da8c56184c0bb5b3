// F5 to F8 as scripted sessions in a scratch directory that is drive C:
// appending and re-creating by the last save's path, the two layouts, Esc,
// empty registers, and the opening and writing errors each named.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "pc/dos/dos_fault.h"
#include "pc/dos/dos_file.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/workspace.h"
#include "support/scratch_directory.h"
#include "support/session.h"
#include "tui/screen.h"

namespace fs = std::filesystem;

namespace {

// Checks the bytes, screen and workspace that the save and read commands leave behind. Run starts
// a script, clears the screen and calls the command without the menu, so the keys begin at the
// command's own first question. The workspace lasts through a test, and its LastSavePath carries
// from one command to the next, deciding whether a save appends or creates. ExpectFailure plays a
// failing command twice, once to see the error box and once to get past it. TmpfsTest puts the
// same fixture on a tiny mounted disk, where writes fail for lack of room.
const std::string kFixed3 = "        2.50000000         -1.00000000  3\r\n";
const std::string kFixed0 = "        1.00000000          0.00000000  0\r\n";
// The exponent form carries 15 significant digits, the fixed form eight decimals.
const std::string kExponent3 = " 2.50000000000000E+0000  -1.00000000000000E+0000  3\r\n";
const std::string kExponent0 = " 1.00000000000000E+0000   0.00000000000000E+0000  0\r\n";
const std::string kSaved = kFixed3 + kFixed0;  // 2.5 - 1j at order 3, 1 at order 0

// Plain characters have scan code 0, so keys such as Esc or the one that clears a field can not be
// made from text here.
std::vector<PcKey> Typed(const std::string& text) {
  std::vector<PcKey> keys;
  for (char c : text) {
    keys.push_back({static_cast<uint8_t>(c), 0});
  }
  return keys;
}

// Joins the parts in order: {kEnterKey} followed by kAcceptPath gives five keys, one for the
// decimal places question and four for the path dialog.
std::vector<PcKey> Keys(std::initializer_list<std::vector<PcKey>> parts) {
  std::vector<PcKey> keys;
  for (const auto& part : parts) {
    keys.insert(keys.end(), part.begin(), part.end());
  }
  return keys;
}

// One Enter for each of the dialog's four fields: drive, directory, name and extension.
const std::vector<PcKey> kAcceptPath(4, kEnterKey);

// The dialog with the name field replaced by `name`.
std::vector<PcKey> NamePath(const std::string& name) {
  // Two Enters keep drive and directory, the next key clears the name, and the last two accept the
  // name and the extension. So "other" gives C:\Other.Dat.
  return Keys({{kEnterKey, kEnterKey, {0, 117}}, Typed(name), {kEnterKey, kEnterKey}});
}

void SetC(Workspace& workspace,
          std::initializer_list<std::tuple<long double, long double, int16_t>> terms) {
  // The old terms are freed before PolyInit, which would otherwise lose them. An empty list serves
  // tests that go on to add terms themselves.
  PolyFree(workspace.C);
  PolyInit(workspace.C);
  for (const auto& [re, im, order] : terms) {
    PolyAddTerm(workspace.C, MakeComplex(re, im), order);
  }
  PolyPrune(workspace.C);
}

// Each failure: the words in the error box (the session ends inside it),
// then, with a key for the box, C unchanged and nothing left open.
struct FailureCase {
  const char* name;
  CommandFunction command;
  // These keys lead up to the error box and hold none for it; ExpectFailure adds the Enter that
  // closes it.
  std::vector<PcKey> keys;
  const char* words;
};

class FileCommandsTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    SetDefaultDataPath(workspace);
    // This is the polynomial whose saved text is kSaved, or kExponent3 + kExponent0 in the other
    // layout.
    SetC(workspace, {{2.5, -1, 3}, {1, 0, 0}});
  }

  // The command on this test's workspace.
  SessionEnd RunCommand(CommandFunction command) {
    // Starts no script and leaves the screen alone, so a test can place the cursor between
    // InitScreen and the command.
    return RunSession([this, command] { command(workspace); });
  }

  SessionEnd Run(CommandFunction command, const std::vector<PcKey>& keys) {
    StartSession(keys);
    InitScreen();
    return RunCommand(command);
  }

  void ExpectFailure(const FailureCase& c);

  Workspace workspace;

  std::string FileText(const std::string& name) { return ReadHostFile(name); }
};

// The screen row holding `text`, or 0.
int RowWith(const std::string& text) {
  // Rows count from 1, which leaves 0 free to mean that the text is absent. With several matches
  // the topmost row wins.
  for (int y = 1; y <= 25; ++y) {
    if (ScreenRow(y).find(text) != std::string::npos) {
      return y;
    }
  }
  return 0;
}

TEST_F(FileCommandsTest, DefaultPath) {
  EXPECT_EQ(workspace.DataPath, "C:\\Olvar.Dat");
  EXPECT_EQ(workspace.LastSavePath, "");
}

TEST_F(FileCommandsTest, TwoSavesAppendWithAnEmptyLineBetween) {
  EXPECT_EQ(Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath})).how,
            SessionEnd::How::Returned);
  EXPECT_EQ(FileText("Olvar.Dat"), kSaved);
  const int row = RowWith("Decimal Places ? [");
  ASSERT_NE(row, 0) << ScreenText();
  EXPECT_NE(ScreenRow(row).find("Decimal Places ? [Y]"), std::string::npos);
  EXPECT_NE(RowWith("2.50000000"), 0) << ScreenText();  // the listing

  // A letter answers the question without Enter, so the next key already belongs to the dialog.
  // The path equals LastSavePath, and the save appends.
  Run(SavePolynomialCommand, Keys({{{'y', 0}}, kAcceptPath}));
  EXPECT_EQ(FileText("Olvar.Dat"), kSaved + "\r\n" + kSaved);
  EXPECT_EQ(workspace.LastSavePath, "C:\\Olvar.Dat");
}

TEST_F(FileCommandsTest, SavingElsewhereAndBackStartsTheFileAnew) {
  Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}));
  Run(SavePolynomialCommand, Keys({{kEnterKey}, NamePath("other")}));
  EXPECT_EQ(workspace.DataPath, "C:\\Other.Dat");
  SetC(workspace, {{1, 0, 0}});
  Run(SavePolynomialCommand, Keys({{kEnterKey}, NamePath("olvar")}));
  // The save to Other.Dat made that the last path, so coming back to Olvar.Dat creates it again.
  // An append would have left kSaved and an empty line before this term.
  EXPECT_EQ(FileText("Olvar.Dat"), kFixed0);
  EXPECT_EQ(FileText("Other.Dat"), kSaved);
}

TEST_F(FileCommandsTest, ReadingThenSavingRecreates) {
  Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}));
  // C is made different from the file, so the values checked below must have come from the read.
  SetC(workspace, {{7, 0, 1}});
  EXPECT_EQ(Run(ReadPolynomialCommand, kAcceptPath).how, SessionEnd::How::Returned);
  // The read forgets the last save. Without that, the save below would append and leave the
  // polynomial in the file twice.
  EXPECT_EQ(workspace.LastSavePath, "");
  ASSERT_NE(workspace.C.last, nullptr);
  EXPECT_EQ(workspace.C.last->order, 3);
  EXPECT_EQ(workspace.C.last->coef.re, 2.5L);
  EXPECT_EQ(workspace.C.last->coef.im, -1.0L);
  EXPECT_EQ(workspace.C.first->order, 0);
  EXPECT_NE(RowWith("2.50000000"), 0) << ScreenText();
  Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}));
  EXPECT_EQ(FileText("Olvar.Dat"), kSaved);
}

TEST_F(FileCommandsTest, AFailedDirectorySyncIsAWriteErrorAndTheNextSaveStartsAnew) {
  DosSetFault({1, EIO, 0, DosCall::SyncDirectory});
  Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}));
  // The fault is lifted before the second save, which has to succeed.
  DosSetFault({});
  EXPECT_NE(ScreenRow(24).find("Disk Write Error"), std::string::npos) << ScreenText();
  // The failed save is not remembered, so the retry creates the file and leaves one copy in it,
  // not two.
  EXPECT_EQ(workspace.LastSavePath, "");
  Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}));
  EXPECT_EQ(FileText("Olvar.Dat"), kSaved);
  EXPECT_EQ(workspace.LastSavePath, "C:\\Olvar.Dat");
}

TEST_F(FileCommandsTest, HundredMillionthReadIsShownInTheFixedForm) {
  WriteHostFile("Olvar.Dat", "0.00000001 -0.00000001 2\r\n");
  Run(ReadPolynomialCommand, kAcceptPath);
  ASSERT_NE(workspace.C.first, nullptr);
  // The comparison is in long double, so a value that had been rounded to double on the way would
  // fail here.
  EXPECT_EQ(workspace.C.last->coef.re, 1e-8L);
  const int row = RowWith("0.00000001");
  ASSERT_NE(row, 0) << ScreenText();
  EXPECT_NE(ScreenRow(row).find("0.00000001 + j       -0.00000001"), std::string::npos)
      << ScreenText();
}

TEST_F(FileCommandsTest, AnswerNWritesTheExponentForm) {
  // The prompt stands below the dialog's box; the listing starts at the top
  // of the window the dialog gives back.
  StartSession(Keys({Typed("xn"), kAcceptPath}));
  InitScreen();
  MoveCursor(1, 19);
  RunCommand(SavePolynomialCommand);
  // The x is no answer and leaves the question waiting; the n then chooses the exponent form.
  EXPECT_EQ(FileText("Olvar.Dat"), kExponent3 + kExponent0);
  EXPECT_NE(RowWith("Decimal Places ? [N]"), 0) << ScreenText();
}

TEST_F(FileCommandsTest, EnterOnTheLastRowIsShownAsYInItsBrackets) {
  // The empty line after the answer scrolls the prompt up from row 25.
  StartSession(Keys({{kEnterKey}, kAcceptPath}));
  InitScreen();
  // With the cursor this low the prompt lands on the last row, and its position changes while the
  // question is being answered.
  MoveCursor(1, 24);
  RunCommand(SavePolynomialCommand);
  EXPECT_EQ(FileText("Olvar.Dat"), kSaved);
  const int row = RowWith("Decimal Places ? [");
  ASSERT_NE(row, 0) << ScreenText();
  EXPECT_EQ(ScreenRow(row).substr(0, 20), "Decimal Places ? [Y]") << ScreenText();
  // A Y written at the row where the prompt stood before the scroll would show up one row below
  // it.
  EXPECT_EQ(ScreenRow(row + 1).find('Y'), std::string::npos) << ScreenText();
}

TEST_F(FileCommandsTest, EscapeWritesNothingAndOpensNoDialog) {
  // The session returns with the dialog's keys unused.
  EXPECT_EQ(Run(SavePolynomialCommand, Keys({{kEscKey}, kAcceptPath})).how,
            SessionEnd::How::Returned);
  // Esc used one key; the four Enters meant for the path dialog were never read.
  EXPECT_EQ(ScriptKeysLeft(), 4);
  EXPECT_FALSE(fs::exists(fs::path(directory_) / "Olvar.Dat"));
  EXPECT_EQ(RowWith("Disk Drive"), 0);
}

TEST_F(FileCommandsTest, EmptyRegistersDoNothing) {
  PolyFree(workspace.C);
  ASSERT_EQ(workspace.RootC, nullptr);
  for (auto command : {SavePolynomialCommand, SaveRootsCommand}) {
    // The script is empty, so any question would end the session as ScriptEnded. Returned
    // therefore proves that nothing was asked.
    EXPECT_EQ(Run(command, {}).how, SessionEnd::How::Returned);
    EXPECT_EQ(ScreenText(), std::string(25, '\n'));
  }
}

TEST_F(FileCommandsTest, RootsRoundTrip) {
  workspace.RootC = std::make_unique<RootSet>();
  RootSetAdd(workspace.RootC.get(), MakeComplex(1.5, 0));
  RootSetAdd(workspace.RootC.get(), MakeComplex(0, -2));
  Run(SaveRootsCommand, Keys({{kEnterKey}, kAcceptPath}));
  EXPECT_EQ(FileText("Olvar.Dat"),
            "        1.50000000          0.00000000\r\n"
            "        0.00000000         -2.00000000\r\n");
  // Emptied first, so the two roots found below can come from nowhere but the file.
  workspace.RootC.reset();
  Run(ReadRootsCommand, kAcceptPath);
  ASSERT_NE(workspace.RootC, nullptr);
  ASSERT_EQ(workspace.RootC->count, 2);
  EXPECT_EQ(workspace.RootC->roots[1].im, -2.0L);
}

// With the limit raised to 20, a set of 20 roots goes out in the exponent
// form (15 digits, every part here exact in them) and comes back to the bit.
TEST_F(FileCommandsTest, TwentyRootsRoundTripToTheBit) {
  workspace.MaxDegree = 20;
  std::vector<Complex> saved;
  workspace.RootC = std::make_unique<RootSet>();
  for (int k = 1; k <= 20; ++k) {
    // The parts are multiples of 1/64 and 1/1024, so they end after at most ten decimals. For k =
    // 20 they are 440/64 = 6.875 and 350/1024 = 0.341796875.
    saved.push_back(MakeComplex((37.0L * k - 300) / 64, (k * k - 50.0L) / 1024));
    RootSetAdd(workspace.RootC.get(), saved.back());
  }
  Run(SaveRootsCommand, Keys({Typed("n"), kAcceptPath}));
  workspace.RootC.reset();
  Run(ReadRootsCommand, kAcceptPath);
  ASSERT_NE(workspace.RootC, nullptr);
  ASSERT_EQ(workspace.RootC->count, 20) << FileText("Olvar.Dat");
  for (int k = 0; k < 20; ++k) {
    // An x87 long double holds its value in 10 bytes; the rest of its storage is padding with no
    // defined content and must stay out of the comparison.
    EXPECT_EQ(std::memcmp(&workspace.RootC->roots[k].re, &saved[k].re, 10), 0) << "root " << k + 1;
    EXPECT_EQ(std::memcmp(&workspace.RootC->roots[k].im, &saved[k].im, 10), 0) << "root " << k + 1;
  }
  EXPECT_EQ(ScreenText().find("Roots can be Stored"), std::string::npos);
}

void FileCommandsTest::ExpectFailure(const FailureCase& c) {
  // An earlier case may have changed DataPath, and the keys rely on the default for the fields
  // they merely accept.
  SetDefaultDataPath(workspace);
  StartSession(c.keys);
  InitScreen();
  // First pass: no key is left for the error box, so the session stops with the box still on the
  // screen.
  EXPECT_EQ(RunCommand(c.command).how, SessionEnd::How::ScriptEnded) << c.name;
  EXPECT_NE(ScreenRow(24).find(c.words), std::string::npos) << c.name << "\n" << ScreenText();
  EXPECT_GE(ScriptBellCount(), 1) << c.name;
  StartSession(Keys({c.keys, {kEnterKey}}));
  InitScreen();
  EXPECT_EQ(RunCommand(c.command).how, SessionEnd::How::Returned) << c.name;
  // Second pass: the added Enter closes the box and the command runs to its end, so the file must
  // be closed by now.
  EXPECT_EQ(workspace.DataFile.mode, DosFileMode::Closed) << c.name;
  ASSERT_NE(workspace.C.last, nullptr) << c.name;
  EXPECT_EQ(workspace.C.last->order, 3) << c.name;
}

TEST_F(FileCommandsTest, OpeningErrorsAreNamed) {
  fs::create_directory(fs::path(directory_) / "Folder.Dat");
  // One Enter keeps the drive, then the directory field is cleared and filled, and three Enters
  // take the directory, name and extension.
  const std::vector<PcKey> missingDirectory =
      Keys({{kEnterKey, {0, 117}}, Typed("nodir"), {kEnterKey, kEnterKey, kEnterKey}});
  const std::vector<PcKey> otherDrive = Keys({{{0, 117}}, Typed("d"), kAcceptPath});
  const FailureCase cases[] = {
      {"missing file", ReadPolynomialCommand, kAcceptPath, "File not Found"},
      {"missing directory read", ReadPolynomialCommand, missingDirectory, "Path not Found"},
      {"missing directory save", SavePolynomialCommand, Keys({{kEnterKey}, missingDirectory}),
       "Path not Found"},
      {"other drive", ReadPolynomialCommand, otherDrive, "Invalid Drive Number"},
      {"directory as file", SavePolynomialCommand, Keys({{kEnterKey}, NamePath("folder")}),
       "File Access Denied"},
      {"console device", SavePolynomialCommand, Keys({{kEnterKey}, NamePath("con")}),
       "File Access Denied"},
      {"printer read", ReadPolynomialCommand, NamePath("lpt1"), "File Access Denied"},
  };
  for (const auto& c : cases) {
    ExpectFailure(c);
  }
  // A failed save is not the last save: the next one creates again.
  EXPECT_EQ(workspace.LastSavePath, "");
}

TEST_F(FileCommandsTest, APrinterNamePrintsAndNulReadsAsAnEmptyFile) {
  // The second save goes to the same path and so appends: the print file holds an empty line
  // between the copies, just as a disk file would.
  for (int save = 0; save < 2; ++save) {
    EXPECT_EQ(Run(SavePolynomialCommand, Keys({{kEnterKey}, NamePath("lpt1")})).how,
              SessionEnd::How::Returned);
  }
  EXPECT_EQ(FileText("LPT1.PRN"), kSaved + "\r\n" + kSaved);
  EXPECT_EQ(Run(ReadPolynomialCommand, NamePath("nul")).how, SessionEnd::How::Returned);
  ASSERT_NE(workspace.C.first, nullptr);
  // An empty file gives a single term with coefficient 0, a zero polynomial and not an empty
  // register.
  EXPECT_EQ(workspace.C.first, workspace.C.last);
  EXPECT_EQ(workspace.C.first->coef.re, 0.0L);
  // The one entry is LPT1.PRN, so reading nul created no file.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(FileCommandsTest, ReadOnlyFileIsNamedEvenForRoot) {
  WriteHostFile("Olvar.Dat", "1 0 0\r\n");
  // Root can normally open a file for writing whatever its mode says, so when run as root the
  // refusal can not rest on the open call failing.
  fs::permissions(fs::path(directory_) / "Olvar.Dat", fs::perms::owner_read);
  ExpectFailure(
      {"read-only", SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}), "File Access Denied"});
  EXPECT_EQ(FileText("Olvar.Dat"), "1 0 0\r\n");
}

// A tiny tmpfs, mounted for the test when running as root.
class TmpfsTest : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    mount_ = directory_ + "/disk";
    fs::create_directory(mount_);
    // The 16k limit holds four blocks of 4,096 bytes, few enough to fill at once.
    if (geteuid() != 0 || mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=16k") != 0) {
      GTEST_SKIP() << "needs root and a tmpfs mount";
    }
    // Set after the mount succeeded, because googletest calls TearDown after a skip as well and
    // must not unmount what was never mounted.
    mounted_ = true;
  }
  void FillDisk() {
    std::ofstream filler(mount_ + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // The condition does the work: blocks are written until the stream fails because the disk is
    // full.
    while (filler.write(block.data(), block.size())) {
    }
  }
  void FillDiskLeaving(uintmax_t bytes) {
    FillDisk();
    // Filling first and cutting back afterwards leaves the wanted room whatever else is on the
    // disk. The filler must be at least that large, or the unsigned subtraction wraps.
    fs::resize_file(mount_ + "/filler", fs::file_size(mount_ + "/filler") - bytes);
  }
  void EmptyDisk() { fs::remove(mount_ + "/filler"); }
  std::string DiskText(const std::string& name) {
    // Reads through the host, past the program's own file layer. A missing file gives an empty
    // string.
    std::ifstream in(mount_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> DiskEntries() {
    std::vector<std::string> names;
    // The directory order is unspecified, so comparing the result with a list is sound just for a
    // single entry.
    for (const auto& entry : fs::directory_iterator(mount_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // F5 (Enter, the path as it stands) ending in the error box with words.
  void ExpectSaveFails(const char* words) {
    StartSession(Keys({{kEnterKey}, kAcceptPath}));
    InitScreen();
    EXPECT_EQ(RunCommand(SavePolynomialCommand).how, SessionEnd::How::ScriptEnded);
    EXPECT_NE(ScreenRow(24).find(words), std::string::npos) << ScreenText();
  }
  void ExpectReadsTheTwoTerms() {
    SetC(workspace, {{7, 0, 1}});
    EXPECT_EQ(Run(ReadPolynomialCommand, kAcceptPath).how, SessionEnd::How::Returned);
    ASSERT_NE(workspace.C.last, nullptr);
    EXPECT_EQ(workspace.C.last->order, 3);
    EXPECT_EQ(workspace.C.last->coef.re, 2.5L);
    EXPECT_EQ(workspace.C.first->order, 0);
    // Exactly two terms: nothing of a failed save was left in the file to be read.
    EXPECT_EQ(workspace.C.first->next, workspace.C.last);
  }
  // The order matters: a mount still in use can not be unmounted, and it lies inside the scratch
  // directory, so it has to go before the base class tears down.
  void TearDown() override {
    PrinterClose();
    DosSetStartDirectory(directory_);  // lets go of the mount
    if (mounted_) {
      umount(mount_.c_str());
    }
    FileCommandsTest::TearDown();
  }
  std::string mount_;
  bool mounted_ = false;
};

TEST_F(TmpfsTest, WriteFailureIsReportedAndNothingClaimedSaved) {
  SetC(workspace, {});
  for (int16_t k = 0; k < 100; ++k) {
    PolyAddTerm(workspace.C, MakeComplex(k + 1, -k), k);
  }
  FillDisk();
  // From here on drive C: is the full disk.
  DosSetStartDirectory(mount_);
  const std::vector<PcKey> keys = Keys({{kEnterKey}, kAcceptPath});
  StartSession(keys);
  InitScreen();
  EXPECT_EQ(RunCommand(SavePolynomialCommand).how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(24).find("Disk Write Error"), std::string::npos) << ScreenText();
  // Neither the heading nor the largest coefficient is on the screen, so the listing that follows
  // a good save was not shown.
  EXPECT_EQ(RowWith("Polynomial of Order"), 0) << ScreenText();
  EXPECT_EQ(RowWith("100.00000000"), 0) << ScreenText();
  EXPECT_EQ(workspace.DataFile.mode, DosFileMode::Closed);
  EXPECT_EQ(workspace.C.last->order, 99);
}

TEST_F(TmpfsTest, AFailedSaveKeepsThePreviousFile) {
  { std::ofstream(mount_ + "/Olvar.Dat", std::ios::binary) << "1 0 0\r\n"; }
  SetC(workspace, {});
  for (int16_t k = 0; k < 100; ++k) {
    PolyAddTerm(workspace.C, MakeComplex(k + 1, -k), k);
  }
  FillDisk();
  DosSetStartDirectory(mount_);
  // No save came before, so this one would replace the file, not append to it. The old text has to
  // survive although the new one does not fit.
  StartSession(Keys({{kEnterKey}, kAcceptPath}));
  InitScreen();
  EXPECT_EQ(RunCommand(SavePolynomialCommand).how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenRow(24).find("Disk Write Error"), std::string::npos) << ScreenText();
  std::ifstream kept(mount_ + "/Olvar.Dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "1 0 0\r\n");
}

void SetLongC(Workspace& workspace, int16_t terms) {
  SetC(workspace, {});
  for (int16_t k = 0; k < terms; ++k) {
    // Both parts differ from order to order, and the real part is never 0, so no term vanishes. A
    // saved term takes 43 bytes at these sizes.
    PolyAddTerm(workspace.C, MakeComplex(k + 1, -k), k);
  }
}

TEST_F(TmpfsTest, AFailedAppendLeavesTheFileAsItWas) {
  DosSetStartDirectory(mount_);
  // This save has to succeed, because it makes the next one to the same path an append.
  EXPECT_EQ(Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath})).how,
            SessionEnd::How::Returned);
  ASSERT_EQ(DiskText("Olvar.Dat"), kSaved);
  // 100 terms take 4,300 bytes, and a 4,096-byte block that already holds the 86 bytes of kSaved
  // has 4,010 left.
  SetLongC(workspace, 100);  // more than the room left in the file's block
  FillDisk();
  ExpectSaveFails("Disk Write Error");
  EXPECT_EQ(DiskText("Olvar.Dat"), kSaved);
  EmptyDisk();
  ExpectReadsTheTwoTerms();
}

TEST_F(TmpfsTest, AFailedNewFileLeavesNothingAndTheNextSaveCreates) {
  SetLongC(workspace, 300);  // 12,900 bytes on a disk with 8,192 free
  FillDiskLeaving(8192);
  DosSetStartDirectory(mount_);
  ExpectSaveFails("Disk Write Error");
  // Two blocks could be written before the room ran out, yet no partial file stays behind.
  EXPECT_EQ(DiskEntries(), std::vector<std::string>{"filler"});
  EXPECT_EQ(workspace.LastSavePath, "");
  EmptyDisk();
  SetC(workspace, {{2.5, -1, 3}, {1, 0, 0}});
  EXPECT_EQ(Run(SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath})).how,
            SessionEnd::How::Returned);
  EXPECT_EQ(DiskText("Olvar.Dat"), kSaved);
  ExpectReadsTheTwoTerms();
}

TEST_F(TmpfsTest, ReadOnlyDiskIsNamed) {
  { std::ofstream(mount_ + "/Olvar.Dat") << "1 0 0\r\n"; }
  // The remount changes the flags in place, so the file written just before is still there.
  ASSERT_EQ(mount("tmpfs", mount_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=16k"), 0);
  DosSetStartDirectory(mount_);
  ExpectFailure({"read-only disk", SavePolynomialCommand, Keys({{kEnterKey}, kAcceptPath}),
                 "Disk is Write-Protected"});
  // Reading still works.
  EXPECT_EQ(Run(ReadPolynomialCommand, kAcceptPath).how, SessionEnd::How::Returned);
  // ExpectFailure has just seen order 3, so order 0 shows that the read replaced C.
  EXPECT_EQ(workspace.C.last->order, 0);
  EXPECT_EQ(workspace.C.last->coef.re, 1.0L);
}

}  // namespace
