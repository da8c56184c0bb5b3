// Graphs printed while printing is on: each finished graph becomes the next
// free PLOTnnnn.PNG in drive C:, the very pixels of the graphics screen; with
// printing off nothing is written; a picture that cannot be written gives
// the printer's error box once, switches printing off and leaves no file.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "pc/dos/dos_file.h"
#include "pc/graphics.h"
#include "pc/graphics_printer.h"
#include "present/display.h"
#include "support/png_picture.h"
#include "support/scratch_directory.h"
#include "support/shell_session.h"

namespace {

// Alt-G on C with the kind and label answers, two real points, and the key
// that closes the graph.
std::string GraphKeys(const std::string& answers, const std::string& from, const std::string& to) {
  return answers + from + "\r0\r" + to + "\r0\r ";
}

class GraphPrinterTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    drive_ = directory_;
  }
  void TearDown() override {
    if (!mounted_.empty()) {
      umount2(mounted_.c_str(), MNT_DETACH);
    }
    ScratchDirectoryTest::TearDown();
  }

  // A fresh program run: C is x^2 - 1, printing goes on (with Alt-P when
  // `print`), then `keys`.
  SessionEnd RunWithC(bool print, const Script& keys) {
    Script script;
    script << "em" << XSquaredMinusOne();
    if (print) {
      script << AltKey('P');
    }
    script.keys.insert(script.keys.end(), keys.keys.begin(), keys.keys.end());
    return RunProgram(script);
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Drive C: becomes a new tmpfs below the scratch directory; false when
  // this process may not mount.
  bool MountDrive(unsigned long flags, const char* options) {
    std::string drive = HostPath("drive");
    std::filesystem::create_directory(drive);
    if (mount("tmpfs", drive.c_str(), "tmpfs", flags, options) != 0) {
      return false;
    }
    mounted_ = drive;
    UseDrive(drive);
    return true;
  }

  void UseDrive(const std::string& hostDirectory) {
    drive_ = hostDirectory;
    DosSetStartDirectory(drive_);
  }

  void ExpectFaultReportedOnce();

  std::string drive_;  // the host directory that is drive C:
  std::string mounted_;
};

TEST_F(GraphPrinterTest, EachGraphIsPrintedAsTheNextPictureWithTheScreensPixels) {
  struct Case {
    std::string keys, picture;
  } cases[] = {
      {GraphKeys("zn", "-2", "2"), "PLOT0001.PNG"},
      {GraphKeys("my", "-1", "1.5"), "PLOT0002.PNG"},
  };
  for (const Case& c : cases) {
    SessionEnd end = RunWithC(true, Script{} << AltKey('G') << c.keys);
    EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded);
    EXPECT_TRUE(LastRun().PrintingOn);
    EXPECT_NE(ScreenText().find("MinX: "), std::string::npos) << ScreenText();
    PictureComparison picture = CompareWithFramebuffer(HostPath(c.picture));
    ASSERT_EQ(picture.error, "") << c.picture;
    EXPECT_EQ(picture.colours, 16) << c.picture;
    EXPECT_EQ(picture.differing, 0) << c.picture;
  }
  // The polynomial was entered before Alt-P, and a graph sends no bytes.
  EXPECT_EQ(Entries(), (std::set<std::string>{"PLOT0001.PNG", "PLOT0002.PNG"}));
  EXPECT_EQ(ScriptBellCount(), 0);
}

TEST_F(GraphPrinterTest, WithPrintingOffNothingIsWritten) {
  SessionEnd end = RunWithC(false, Script{} << AltKey('G') << GraphKeys("zn", "-2", "2"));
  EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenText().find("MinX: "), std::string::npos) << ScreenText();
  EXPECT_EQ(Entries(), std::set<std::string>{});
}

TEST_F(GraphPrinterTest, NamesTakenInAnyCaseOrByADirectoryArePassedOver) {
  std::filesystem::create_directory(HostPath("PLOT0001.PNG"));
  WriteHostFile("plot0002.png", "kept");
  WriteHostFile("Plot0004.Png", "kept");
  RunWithC(true, Script{} << AltKey('G') << GraphKeys("zn", "-2", "2"));
  EXPECT_TRUE(LastRun().PrintingOn);
  EXPECT_EQ(CompareWithFramebuffer(HostPath("PLOT0003.PNG")).differing, 0);
  EXPECT_TRUE(std::filesystem::is_directory(HostPath("PLOT0001.PNG")));
  EXPECT_EQ(ReadHostFile("plot0002.png"), "kept");
  EXPECT_EQ(ReadHostFile("Plot0004.Png"), "kept");
  EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(GraphPrinterTest, PictureFileNamesHaveFourDigits) {
  EXPECT_EQ(PictureFileName(1), "PLOT0001.PNG");
  EXPECT_EQ(PictureFileName(kLastPictureNumber), "PLOT9999.PNG");
}

// Fills the drive's file system until it has no room left.
void FillDisk(const std::string& drive) {
  int handle = open((drive + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
  char block[4096] = {};
  while (write(handle, block, sizeof block) > 0) {
  }
  close(handle);
}

// Drive C: refuses the picture: the box, printing off, and C: as it was.
void GraphPrinterTest::ExpectFaultReportedOnce() {
  const std::set<std::string> before = Entries();

  // The box stands once the graph has closed.
  RunWithC(true, Script{} << AltKey('G') << GraphKeys("zn", "-2", "2"));
  EXPECT_NE(ScreenText().find("Device Write Fault"), std::string::npos) << ScreenText();
  EXPECT_FALSE(LastRun().PrintingOn);

  // A key closes it, the range lines follow, and a second graph is not
  // printed: no second box.
  RunWithC(true, Script{} << AltKey('G') << GraphKeys("zn", "-2", "2") << " " << AltKey('G')
                          << GraphKeys("my", "-1", "1.5"));
  EXPECT_EQ(ScriptBellCount(), 1);
  EXPECT_EQ(ScriptKeysLeft(), 0);
  EXPECT_EQ(ScreenText().find("Device Write Fault"), std::string::npos) << ScreenText();
  EXPECT_NE(ScreenText().find("MinX:  7.071"), std::string::npos) << ScreenText();
  EXPECT_FALSE(LastRun().PrintingOn);
  EXPECT_EQ(Entries(), before);
}

TEST_F(GraphPrinterTest, AReadOnlyDirectoryGetsNoPicture) {
  // Permissions do not bind root; a read-only mount does.
  if (geteuid() != 0) {
    std::string drive = HostPath("read-only");
    std::filesystem::create_directory(drive);
    chmod(drive.c_str(), 0555);
    UseDrive(drive);
  } else if (!MountDrive(MS_RDONLY, "size=64k")) {
    GTEST_SKIP() << "no read-only directory: mount: " << std::strerror(errno);
  }
  ExpectFaultReportedOnce();
}

TEST_F(GraphPrinterTest, AFullDiskGetsNoPicture) {
  if (!MountDrive(0, "size=64k")) {
    GTEST_SKIP() << "no small file system: mount: " << std::strerror(errno);
  }
  FillDisk(mounted_);
  ExpectFaultReportedOnce();
}

TEST_F(GraphPrinterTest, WithEveryNumberTakenThereIsNoPicture) {
  for (int number = 1; number <= kLastPictureNumber; ++number) {
    close(creat(HostPath(PictureFileName(number)).c_str(), 0644));
  }
  ExpectFaultReportedOnce();
}

}  // namespace
