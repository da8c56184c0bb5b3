// Every counted call of a save failing or ending the process in turn: a
// new file, a re-created one, an append and a printed plot, with and
// without unnamed files, each against a kill, every kind of signal the
// terminal host handles, a full disk and an I/O error at the k-th write,
// link, rename, sync or close, for k from 1 until the save runs out of
// calls; and a kill, SIGTERM or a full disk just after the call is made (a
// write only half done). The file is always the old one or the new one in
// full, a save reported done is the new one, and only a kill leaves a
// temporary. Then the same saves in a drive C: the user may not write, two
// programs printing plots at once, and the printer on a full disk.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "host/signals.h"
#include "pc/dos/dos_fault.h"
#include "pc/graphics_printer.h"
#include "pc/png_writer.h"
#include "pc/printer.h"
#include "support/scratch_directory.h"

namespace {

enum class Save { New, Recreate, Append, Plot };

const char* SaveName(Save save) {
  switch (save) {
    case Save::New:
      return "new";
    case Save::Recreate:
      return "re-create";
    case Save::Append:
      return "append";
    case Save::Plot:
      return "plot";
  }
  return "";
}

const char* CallName(DosCall call) {
  switch (call) {
    case DosCall::Write:
      return "write";
    case DosCall::Link:
      return "link";
    case DosCall::Rename:
      return "rename";
    case DosCall::Sync:
      return "fsync";
    case DosCall::SyncDirectory:
      return "directory fsync";
    case DosCall::Close:
      return "close";
  }
  return "";
}

struct FaultKind {
  const char* name;
  int error;
  int signal;
  bool cut = false;             // the call made (a write: half of it) before the fault
  std::optional<DosCall> only;  // counting only these calls
};

const FaultKind kFaultKinds[] = {
    {"kill", 0, SIGKILL, false, {}},
    {"SIGTERM", 0, SIGTERM, false, {}},
    {"SIGHUP", 0, SIGHUP, false, {}},
    {"SIGQUIT", 0, SIGQUIT, false, {}},
    {"SIGUSR1", 0, SIGUSR1, false, {}},
    {"SIGALRM", 0, SIGALRM, false, {}},
    {"SIGPIPE", 0, SIGPIPE, false, {}},
    {"SIGSEGV", 0, SIGSEGV, false, {}},
    {"ENOSPC", ENOSPC, 0, false, {}},
    {"EIO", EIO, 0, false, {}},
    {"kill after the call", 0, SIGKILL, true, {}},
    {"SIGTERM after the call", 0, SIGTERM, true, {}},
    {"ENOSPC after half a write", ENOSPC, 0, true, DosCall::Write},
};

const std::string kOld = "1\r\n2\r\n";
const std::string kData = "Olvar.Dat";
const std::string kPicture = "PLOT0001.PNG";

// Three blocks and more, so that a save writes more than once.
std::string NewText() {
  std::string text;
  for (int line = 0; text.size() < 10000; ++line) {
    text += std::to_string(line) + "\r\n";
  }
  return text;
}

// What a child reports of its save.
struct Outcome {
  int code = 0;
  bool reached = false;
  DosCall call = DosCall::Write;
};

// The save in drive C:, its DOS code (for a plot 0 or 1).
int RunSave(Save save) {
  if (save == Save::Plot) {
    return PrintGraphicsScreen() ? 0 : 1;
  }
  DosFile file;
  if (save == Save::Append) {
    DosAppend(file, "C:\\" + kData);
  } else {
    DosRewrite(file, "C:\\" + kData);
  }
  DosWrite(file, NewText());
  if (file.mode != DosFileMode::Closed) {
    DosClose(file);
  }
  return DosIoResult();
}

class DosFaultsTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ASSERT_TRUE(EncodeGraphicsPng(picture_));
  }

  // The directory as before a save of kind save.
  void Prepare(Save save) {
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
      std::filesystem::remove_all(entry.path());
    }
    if (save == Save::Recreate || save == Save::Append) {
      WriteHostFile(kData, kOld);
    }
  }

  // Runs save in a child with fault; false in `exited` when it ended by a
  // signal. asNobody: the child is the user nobody (root is bound by no
  // permission).
  Outcome RunInChild(Save save, const DosFault& fault, bool& exited, bool asNobody = false) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      if (asNobody && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
        _exit(99);
      }
      const rlimit noCore = {0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      GuardSignals();
      DosSetFault(fault);
      Outcome outcome;
      outcome.code = RunSave(save);
      outcome.reached = DosFaultReached(outcome.call);
      ssize_t done = write(report[1], &outcome, sizeof outcome);
      _exit(done == sizeof outcome ? 0 : 98);
    }
    close(report[1]);
    Outcome outcome;
    exited = read(report[0], &outcome, sizeof outcome) == sizeof outcome;
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!exited) {
      // Ended by the signal itself, or by the handler's exit with 128 + it.
      EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == fault.signal) ||
                  (WIFEXITED(status) && WEXITSTATUS(status) == 128 + fault.signal))
          << status;
      outcome.reached = true;
    }
    lastChild_ = child;
    return outcome;
  }

  // The file a save leaves when it is done, and when it has left nothing.
  std::string NewContent(Save save) const {
    return save == Save::Plot ? picture_ : save == Save::Append ? kOld + NewText() : NewText();
  }
  std::string OldContent(Save save) const {
    return save == Save::Recreate || save == Save::Append ? kOld : "";
  }
  static const char* Old(Save save) {
    return save == Save::Recreate || save == Save::Append ? "old" : "none";
  }
  std::string Target(Save save) const { return save == Save::Plot ? kPicture : kData; }

  // "new", "old" or "none" for what the target holds, else its size; a temporary of the last child
  // is allowed when `temporaryAllowed`, any other entry fails.
  std::string Content(Save save, bool temporaryAllowed) {
    std::string content;
    bool found = false;
    const std::string mark = ".olvar-" + std::to_string(lastChild_) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
      const std::string name = entry.path().filename().string();
      if (name == Target(save)) {
        content = ReadHostFile(name);
        found = true;
      } else {
        EXPECT_TRUE(temporaryAllowed && name.find(mark) != std::string::npos) << name;
      }
    }
    if (!found) {
      return "none";
    }
    if (content == NewContent(save) || content == OldContent(save)) {
      return content == NewContent(save) ? "new" : "old";
    }
    return std::to_string(content.size()) + " bytes";
  }

  // Each fault kind at every call of save, with unnamed files or without.
  void EveryFault(Save save, bool unnamed) {
    std::set<DosCall> calls;
    for (const FaultKind& kind : kFaultKinds) {
      for (int k = 1;; ++k) {
        SCOPED_TRACE(std::string(SaveName(save)) + (unnamed ? "" : " without unnamed files") +
                     ", " + kind.name + " at call " + std::to_string(k));
        Prepare(save);
        bool exited = false;
        const DosFault fault = {k, kind.error, kind.signal, kind.only, kind.cut, !unnamed};
        const Outcome outcome = RunInChild(save, fault, exited);
        if (!outcome.reached) {
          EXPECT_EQ(outcome.code, 0);
          EXPECT_EQ(Content(save, false), "new");
          break;
        }
        const std::string content = Content(save, kind.signal == SIGKILL);
        if (exited) {
          calls.insert(outcome.call);
          SCOPED_TRACE(CallName(outcome.call));
          if (outcome.call == DosCall::Close) {
            // Data synced, or the file dropped: the close changes nothing.
            EXPECT_EQ(outcome.code, 0);
          } else if (outcome.call == DosCall::SyncDirectory) {
            EXPECT_EQ(outcome.code, save == Save::Plot ? 1 : 101);
          }
          const bool placed = outcome.code == 0 || outcome.call == DosCall::SyncDirectory;
          EXPECT_EQ(content, placed ? "new" : Old(save));
        } else {
          EXPECT_TRUE(content == Old(save) || content == "new") << content;
        }
      }
    }
    // Each kind of call was met (an unnamed file is linked in, a named one
    // renamed).
    SCOPED_TRACE(SaveName(save));
    EXPECT_TRUE(calls.count(DosCall::Write) && calls.count(DosCall::Sync) &&
                calls.count(DosCall::Close) && calls.count(DosCall::SyncDirectory));
    EXPECT_TRUE(calls.count(DosCall::Link) || calls.count(DosCall::Rename));
  }

  std::string picture_;
  pid_t lastChild_ = -1;
};

TEST_F(DosFaultsTest, EveryCallFailingOrEndingTheProcessLeavesTheOldFileOrTheNew) {
  for (bool unnamed : {true, false}) {
    for (Save save : {Save::New, Save::Recreate, Save::Append, Save::Plot}) {
      EveryFault(save, unnamed);
    }
  }
}

TEST_F(DosFaultsTest, InADriveCTheUserMayNotWriteOnlyAnAppendIsMade) {
  const bool root = geteuid() == 0;
  struct Case {
    Save save;
    int code;
    bool made;
  } cases[] = {
      {Save::New, 5, false},
      {Save::Recreate, 5, false},
      {Save::Append, 0, true},
      {Save::Plot, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SaveName(c.save));
    Prepare(c.save);
    if (root) {
      chown(directory_.c_str(), 65534, 65534);
      if (c.save != Save::New && c.save != Save::Plot) {
        chown(HostPath(kData).c_str(), 65534, 65534);
      }
    }
    chmod(directory_.c_str(), 0555);
    bool exited = false;
    const Outcome outcome = RunInChild(c.save, {}, exited, root);
    chmod(directory_.c_str(), 0755);
    ASSERT_TRUE(exited);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(Content(c.save, false), c.made ? "new" : Old(c.save));
  }
}

// Another user's file in a sticky directory cannot be renamed over: an
// append to it is made in place.
TEST_F(DosFaultsTest, AnotherUsersFileInAStickyDirectoryIsAppendedToInPlace) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to save as another user";
  }
  Prepare(Save::Append);
  chmod(HostPath(kData).c_str(), 0666);
  chmod(directory_.c_str(), 01777);
  bool exited = false;
  const Outcome outcome = RunInChild(Save::Append, {}, exited, true);
  chmod(directory_.c_str(), 0755);
  ASSERT_TRUE(exited);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(Content(Save::Append, false), "new");
}

TEST_F(DosFaultsTest, TwoProgramsPrintingPlotsAtOnceKeepEveryPicture) {
  constexpr int kRounds = 10;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t printers[2];
  for (pid_t& printer : printers) {
    printer = fork();
    if (printer == 0) {
      close(start[1]);
      char byte = 0;
      int printed = 0;
      if (read(start[0], &byte, 1) == 0) {  // both go when the pipe closes
        for (int round = 0; round < kRounds; ++round) {
          printed += PrintGraphicsScreen() ? 1 : 0;
        }
      }
      _exit(printed);
    }
  }
  close(start[0]);
  close(start[1]);
  for (pid_t printer : printers) {
    int status = 0;
    waitpid(printer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kRounds) << status;
  }
  std::set<std::string> expected;
  for (int number = 1; number <= 2 * kRounds; ++number) {
    expected.insert(PictureFileName(number));
    EXPECT_EQ(ReadHostFile(PictureFileName(number)), picture_) << number;
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names, expected);
}

// A full disk halfway through a write to the printer, of a line of its own
// or of a block of a listing sent to the printer's name: LPT1.PRN is left
// with what it had and the whole lines before the failed one, no part of a
// line or of a character.
TEST_F(DosFaultsTest, APrinterWriteThatFailsCutsLpt1BackToItsLastWholeLine) {
  const std::string old = "before\r\n";
  std::vector<std::string> lines;  // code page 437 0xE2, two bytes in UTF-8
  for (size_t size = 0; size < 10000; size += lines.back().size() + 2) {
    lines.push_back("        1.00000000 \xE2^" + std::to_string(lines.size()));
  }
  for (bool listing : {false, true}) {
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(std::string(listing ? "listing" : "lines") + ", write " + std::to_string(k));
      PrinterClose();
      WriteHostFile(kPrinterFileName, old);
      DosSetFault({k, ENOSPC, 0, DosCall::Write, true, false});
      bool failed = false;
      if (listing) {
        DosFile file;
        DosRewrite(file, "C:\\LPT1");
        for (const std::string& line : lines) {
          DosWriteLine(file, line);
        }
        DosClose(file);
        failed = DosIoResult() != 0;
      } else {
        for (size_t line = 0; line < lines.size() && !failed; ++line) {
          failed = !PrinterWriteLine(lines[line]);
        }
      }
      DosSetFault({});
      EXPECT_TRUE(failed);
      std::string printed = ReadHostFile(kPrinterFileName);
      ASSERT_EQ(printed.compare(0, old.size(), old), 0);
      printed.erase(0, old.size());
      for (size_t line = 0; !printed.empty(); ++line) {
        const std::string whole = PrinterOutputText(lines[line] + "\r\n");
        ASSERT_EQ(printed.compare(0, whole.size(), whole), 0) << "line " << line << ": " << printed;
        printed.erase(0, whole.size());
      }
    }
  }
}

}  // namespace
