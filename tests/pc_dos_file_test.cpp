// DOS text files: path mapping inside drive C:, names on the file system,
// device names, the result codes and their read-and-clear, token reading,
// line ends, Ctrl-Z and the printer file.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include "support/scratch_directory.h"

namespace {

using DosFileTest = ScratchDirectoryTest;

// An open must leave the file in Input mode exactly when its code is 0. A missing last name gives
// 2 but a missing directory gives 3, so Missing.Dat and Nowhere\Olvar.Dat differ. A "." step is
// accepted, while ".." is refused with 3 even where it would stay inside the drive.
TEST_F(DosFileTest, OpeningGivesTheDosCodes) {
  std::filesystem::create_directory(HostPath("Sub"));
  std::filesystem::create_directory(HostPath("Sub/Deeper"));
  WriteHostFile("Olvar.Dat", "1\r\n");
  WriteHostFile("Sub/Deeper/Data.Txt", "2\r\n");
  std::filesystem::create_directory_symlink("/tmp", HostPath("Out"));
  // The link's target exists on the drive and opens with 0 by its own name, so the 5 expected for
  // Link.Dat comes from the link itself.
  std::filesystem::create_symlink(HostPath("Olvar.Dat"), HostPath("Link.Dat"));
  struct Case {
    const char* path;
    int code;
  } cases[] = {
      {"C:\\Olvar.Dat", 0},
      {"c:\\OLVAR.DAT", 0},
      {"C:OLVAR.dat", 0},
      {"\\olvar.dat", 0},
      {"C:\\SUB\\deeper\\data.txt", 0},
      {"C:\\sub\\.\\Deeper\\DATA.TXT", 0},
      {"C:\\Missing.Dat", 2},
      {"C:\\Nowhere\\Olvar.Dat", 3},
      {"C:\\Sub\\..\\Olvar.Dat", 3},
      {"C:\\..\\Olvar.Dat", 3},
      {"C:\\Out\\x", 3},
      {"C:\\Link.Dat", 5},
      {"C:\\Sub", 5},
      {"C:\\Sub\\", 3},
      {"D:\\Olvar.Dat", 15},
      {"A:Olvar.Dat", 15},
      {"C:\\Ol*ar.Dat", 3},
      {"CC:\\Olvar.Dat", 3},
  };
  for (const Case& c : cases) {
    DosFile file;
    DosReset(file, c.path);
    // Taking the code also clears it. Left pending, it would keep the next case's open from
    // running.
    EXPECT_EQ(DosIoResult(), c.code) << c.path;
    EXPECT_EQ(file.mode == DosFileMode::Input, c.code == 0) << c.path;
    // Closing a file that never opened would itself leave code 103, which the check after the loop
    // would then find.
    if (file.mode != DosFileMode::Closed) {
      DosClose(file);
    }
  }
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(DosCurrentDirectory(), "C:\\");
}

TEST_F(DosFileTest, RewriteMatchesExistingNamesAndKeepsTheTypedCaseOfNewOnes) {
  WriteHostFile("Olvar.Dat", "old contents\r\n");
  DosFile file;
  DosRewrite(file, "C:\\OLVAR.DAT");
  DosWriteLine(file, "7");
  DosClose(file);
  DosRewrite(file, "C:\\New.Dat");
  // DosWrite adds no line end, so New.Dat must hold the single byte "8", whereas Olvar.Dat ends in
  // CR LF.
  DosWrite(file, "8");
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "7\r\n");
  EXPECT_EQ(ReadHostFile("New.Dat"), "8");
  EXPECT_FALSE(std::filesystem::exists(HostPath("OLVAR.DAT")));
}

TEST_F(DosFileTest, NamesAreUtf8OnDiskAndLoseTheirEndingDot) {
  DosFile file;
  // The literal is split because a hex escape takes every hex digit that follows: "\x82b" would be
  // read as one oversized character.
  DosRewrite(file,
             "C:\\A\x82"
             "b.Dat");  // é in code page 437
  DosWriteLine(file, "1");
  DosClose(file);
  DosRewrite(file, "C:\\Poly.");  // an empty extension
  DosWriteLine(file, "2");
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(ReadHostFile("A\xC3\xA9"
                         "b.Dat"),
            "1\r\n");
  EXPECT_EQ(ReadHostFile("Poly"), "2\r\n");
  // Two entries prove that the dotted name did not also leave a "Poly." beside "Poly".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(HostPath("")),
                          std::filesystem::directory_iterator()),
            2);
  std::filesystem::create_directory(HostPath("\xC3\x89t\xC3\xA9"));  // Été
  WriteHostFile("\xC3\x89t\xC3\xA9/Caf\xC3\xA9.Dat", "3\r\n");
  // The typed B.DAT has to find b.Dat, so names are matched without regard to case after byte 82
  // has become the two UTF-8 bytes C3 A9.
  EXPECT_EQ(ReadLineIntegers("C:\\A\x82"
                             "B.DAT"),
            "1;");
  EXPECT_EQ(ReadLineIntegers("C:\\POLY"), "2;");
  EXPECT_EQ(ReadLineIntegers("C:\\\x90t\x82\\Caf\x82.Dat"), "3;");
  EXPECT_EQ(DosIoResult(), 0);
}

TEST_F(DosFileTest, DeviceNamesAreDevicesInAnyCaseAndWithAnyExtension) {
  struct Case {
    const char* path;
    int code;      // of reading, creating and appending alike, but the printer's reading
    bool printed;  // the written line reaches LPT1.PRN
  } cases[] = {
      {"C:\\LPT1.PRN", 0, true},  {"C:\\Lpt2.Dat", 0, true}, {"C:\\lpt3", 0, true},
      {"C:\\Prn.", 0, true},      {"C:\\NUL", 0, false},     {"C:\\Nul.Dat", 0, false},
      {"C:\\Con.", 5, false},     {"C:\\Aux.Dat", 5, false}, {"C:\\COM1", 5, false},
      {"C:\\com4.txt", 5, false},
  };
  std::string printed;
  for (const Case& c : cases) {
    DosFile file;
    DosReset(file, c.path);
    // Printer names can be written but not read, so their reset gives 5 although their table code
    // is 0.
    EXPECT_EQ(DosIoResult(), c.printed ? 5 : c.code) << c.path;
    if (file.mode != DosFileMode::Closed) {
      EXPECT_TRUE(DosEof(file)) << c.path;  // NUL reads as an empty file
      DosClose(file);
    }
    for (bool append : {false, true}) {
      append ? DosAppend(file, c.path) : DosRewrite(file, c.path);
      // When the open failed, its code is still pending and the write does nothing, so the code
      // taken below is the open's own.
      DosWriteLine(file, c.path);
      if (file.mode != DosFileMode::Closed) {
        DosClose(file);
      }
      EXPECT_EQ(DosIoResult(), c.code) << c.path;
      if (c.printed) {
        printed += std::string(c.path) + "\r\n";
      }
    }
  }
  // Four printer names, each rewritten and then appended to, give eight lines in order. Rewriting
  // a printer name therefore never empties LPT1.PRN, and LPT2 and LPT3 share that file.
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), printed);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(HostPath("")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(DosFileTest, AppendNeedsAnExistingFileAndDropsAFinalCtrlZ) {
  DosFile file;
  DosAppend(file, "C:\\Olvar.Dat");
  EXPECT_EQ(DosIoResult(), 2);
  WriteHostFile("Olvar.Dat", "1\r\n\x1A");
  DosAppend(file, "C:\\olvar.dat");
  // The new text starts where the Ctrl-Z stood. Had the byte stayed, readers would stop there and
  // never see the added lines. The empty line adds a bare CR LF.
  DosWriteLine(file, "");
  DosWriteLine(file, "2");
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "1\r\n\r\n2\r\n");
}

TEST_F(DosFileTest, AReadOnlyFileCannotBeWrittenEvenByRoot) {
  WriteHostFile("Locked.Dat", "1");
  // Root passes the kernel's permission check even at mode 0444, so under root the expected 5 has
  // to come from a look at the mode bits, not from a failed open.
  chmod(HostPath("Locked.Dat").c_str(), 0444);
  DosFile file;
  DosRewrite(file, "C:\\Locked.Dat");
  EXPECT_EQ(DosIoResult(), 5);
  DosAppend(file, "C:\\Locked.Dat");
  EXPECT_EQ(DosIoResult(), 5);
  EXPECT_EQ(ReadHostFile("Locked.Dat"), "1");
  EXPECT_EQ(ReadLineIntegers("C:\\Locked.Dat"), "1;");
}

TEST_F(DosFileTest, APendingResultStopsEverythingUntilTaken) {
  WriteHostFile("Olvar.Dat", "5\r\n");
  DosFile missing;
  DosReset(missing, "C:\\Missing.Dat");
  DosFile file;
  // This file exists, yet the open is skipped because code 2 is still waiting. The same call
  // succeeds below once the code has been taken.
  DosReset(file, "C:\\Olvar.Dat");
  EXPECT_EQ(file.mode, DosFileMode::Closed);
  EXPECT_EQ(DosIoResult(), 2);
  EXPECT_EQ(DosIoResult(), 0);
  DosReset(file, "C:\\Olvar.Dat");
  EXPECT_EQ(DosReadInteger(file), 5);
  DosWriteLine(file, "x");
  EXPECT_EQ(DosIoResult(), 105);
  DosClose(file);
  // The second close finds the file already closed and leaves 103. The other misuse codes here are
  // 105 for writing to an input file and 104 for reading from an output file.
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 103);
  DosRewrite(file, "C:\\Out.Dat");
  DosReadReal(file);
  EXPECT_EQ(DosIoResult(), 104);
  DosClose(file);
}

TEST_F(DosFileTest, RecreatingAFileKeepsItsPermissionsAndLeavesNothingBeside) {
  WriteHostFile("Olvar.Dat", "old\r\n");
  chmod(HostPath("Olvar.Dat").c_str(), 0640);
  DosFile file;
  DosRewrite(file, "C:\\Olvar.Dat");
  DosWriteLine(file, "new");
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "old\r\n");  // untouched until the close
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "new\r\n");
  struct stat info;
  ASSERT_EQ(stat(HostPath("Olvar.Dat").c_str(), &info), 0);
  // The mask drops the file type bits. The new contents must take over 0640 from the old file
  // instead of the default for new files.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(HostPath(""))) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(DosFileTest, AFailedRecreationKeepsTheOldFile) {
  WriteHostFile("Olvar.Dat", "old\r\n");
  DosFile file;
  DosRewrite(file, "C:\\Olvar.Dat");
  DosWriteLine(file, "new");
  // The line is still in the buffer, so the error first shows when DosClose flushes it. The old
  // file must survive that and no partial copy may remain.
  close(file.handle);  // the device goes away under the buffered line
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 101);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(HostPath("")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(DosFileTest, AFailingWriteIsReportedAtClose) {
  DosFile file;
  DosRewrite(file, "C:\\Olvar.Dat");
  DosWriteLine(file, "1");
  close(file.handle);  // the device goes away under the buffered line
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 101);
  // A failed close still ends in Closed mode, so the variable is not left half open.
  EXPECT_EQ(file.mode, DosFileMode::Closed);
}

TEST_F(DosFileTest, TokensRealsIntegersAndTheEndOfText) {
  std::string longDigits(70, '1');
  // The byte 01 parts two tokens just as a blank does. $ marks hexadecimal, also after a sign: $1F
  // is 31 and -$10 is -16.
  WriteHostFile("T.Dat", " \t1.5\x01-2E+3 $1F -$10 +7\r\n" + longDigits + " 4\x1A 9 9\r\n");
  DosFile file;
  DosReset(file, "C:\\T.Dat");
  EXPECT_EQ(DosReadReal(file), 1.5L);
  EXPECT_EQ(DosReadReal(file), -2000.0L);
  EXPECT_EQ(DosReadInteger(file), 31);
  EXPECT_EQ(DosReadInteger(file), -16);
  EXPECT_EQ(DosReadInteger(file), 7);
  long double cut = DosReadReal(file);  // only the first 64 digits count
  // 64 ones are about 1.11e63; counting all 70 would make the ratio about a million. The six
  // surplus digits are dropped with their token, since the next read gives 4.
  EXPECT_NEAR(static_cast<double>(cut / 1.111111111111111111e63L), 1.0, 1e-15);
  EXPECT_EQ(DosReadInteger(file), 4);
  // Ctrl-Z ends the text although " 9 9" follows it. Reads past that point give zero and leave no
  // error code.
  EXPECT_TRUE(DosEof(file));
  EXPECT_EQ(DosReadReal(file), 0.0L);
  EXPECT_EQ(DosReadInteger(file), 0);
  EXPECT_EQ(DosIoResult(), 0);
  DosClose(file);
}

TEST_F(DosFileTest, ABadTokenLeavesCode106AndLaterReadsYieldZero) {
  // 1e4999 and 1e4940 both lie above the largest long double, about 1.2e4932. $FFFFFFFF must be
  // refused, not wrapped to -1, and a sign with no digits next to it is no number.
  struct Case {
    const char* text;
    bool integer;
  } cases[] = {{"abc 5", false},    {"1.5x 5", false}, {"1e 5", false},       {"1e4999 5", false},
               {"1e4940 5", false}, {"1.5 5", true},   {"$FFFFFFFF 5", true}, {"- 5", true}};
  for (const Case& c : cases) {
    WriteHostFile("Bad.Dat", c.text);
    DosFile file;
    DosReset(file, "C:\\Bad.Dat");
    long double first = c.integer ? DosReadInteger(file) : DosReadReal(file);
    EXPECT_EQ(first, 0.0L) << c.text;
    // The 5 after the bad token is valid but must not be delivered while 106 is pending.
    EXPECT_EQ(DosReadInteger(file), 0) << c.text;
    EXPECT_EQ(DosIoResult(), 106) << c.text;
    DosClose(file);
  }
}

TEST_F(DosFileTest, LinesEndWithCrLfLfOrCr) {
  // The last line has no line end and still counts. An empty file, by contrast, yields no entry at
  // all, not a zero.
  WriteHostFile("Lines.Dat", "1 x\r\n2 x\n3 x\r4 x");
  EXPECT_EQ(ReadLineIntegers("C:\\Lines.Dat"), "1;2;3;4;");
  WriteHostFile("Empty.Dat", "");
  EXPECT_EQ(ReadLineIntegers("C:\\Empty.Dat"), "");
  EXPECT_EQ(DosIoResult(), 0);
}

TEST_F(DosFileTest, PrinterAppendsCrLfLinesToLpt1Prn) {
  EXPECT_FALSE(std::filesystem::exists(HostPath("LPT1.PRN")));
  PrinterWrite("part ");
  EXPECT_TRUE(PrinterWriteLine("one"));
  EXPECT_TRUE(PrinterWriteLine(""));
  // The file is read while the printer is still open, so each finished line must have reached the
  // disk by the time PrinterWriteLine returns.
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "part one\r\n\r\n");
  PrinterClose();
  EXPECT_TRUE(PrinterWriteLine("two"));
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "part one\r\n\r\ntwo\r\n");
}

TEST_F(DosFileTest, Lpt1PrnIsUtf8TextWithItsControlBytesKept) {
  // Gamma, alpha, a box corner, the house of 127 and the tab as the printer
  // gets them in code page 437.
  EXPECT_TRUE(PrinterWriteLine("\xE2 = 2\xE0 \xC9\x7F\t."));
  // Only bytes that need it are converted: E2 becomes a two-byte Gamma, while 7F and the tab stay
  // single bytes, not the pictures code page 437 has for them.
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "\u0393 = 2\u03B1 \u2554\x7F\t.\r\n");
  // A file written to a printer name goes out the same way.
  DosFile file;
  DosRewrite(file, "C:\\PRN");
  DosWriteLine(file, "\xE2 1");
  DosClose(file);
  EXPECT_EQ(DosIoResult(), 0);
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "\u0393 = 2\u03B1 \u2554\x7F\t.\r\n\u0393 1\r\n");
}

TEST_F(DosFileTest, ThePrinterFollowsLpt1PrnWhenItIsDeletedOrMoved) {
  EXPECT_TRUE(PrinterWriteLine("one"));
  std::filesystem::remove(HostPath("LPT1.PRN"));
  // A descriptor kept from the first line would go on writing into the deleted file, and after the
  // rename into Old.Prn. The name must be looked up again for each line.
  EXPECT_TRUE(PrinterWriteLine("two"));
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "two\r\n");
  std::filesystem::rename(HostPath("LPT1.PRN"), HostPath("Old.Prn"));
  EXPECT_TRUE(PrinterWriteLine("three"));
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "three\r\n");
  EXPECT_EQ(ReadHostFile("Old.Prn"), "two\r\n");
}

TEST_F(DosFileTest, APrinterThatCannotBeOpenedFailsTheLine) {
  // A directory of that name blocks the open. The failure must not stick, and the lost line must
  // not turn up later ahead of "kept".
  std::filesystem::create_directory(HostPath("LPT1.PRN"));
  EXPECT_FALSE(PrinterWriteLine("lost"));
  std::filesystem::remove(HostPath("LPT1.PRN"));
  EXPECT_TRUE(PrinterWriteLine("kept"));
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "kept\r\n");
}

}  // namespace
