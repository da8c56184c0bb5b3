// Saves that never lose data, tried against the world around them: drive C:
// moved or too deep for a path, a second program saving the same file, a
// save killed half way, and another user in a sticky or read-only
// directory. Each checks the bytes on disk and that the file reads back.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>

#include "support/scratch_directory.h"

namespace {

using DosSavesTest = ScratchDirectoryTest;

int Save(const std::string& path, const std::string& line, bool append = false) {
  DosFile file;
  if (append) {
    DosAppend(file, path);
  } else {
    DosRewrite(file, path);
  }
  DosWriteLine(file, line);
  if (file.mode != DosFileMode::Closed) {
    DosClose(file);
  }
  return DosIoResult();
}

std::set<std::string> Entries(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The exit status of body run in a child process (-1 when it did not exit).
int InChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// body as the user nobody (65534).
int AsNobody(const std::function<int()>& body) {
  return InChild([&] {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
      return 99;
    }
    return body();
  });
}

// A child that opens path (appending or re-creating), writes its line, says
// so on a pipe and closes when told (or after holdMs); the parent reads
// `ready` once the child's file is open.
struct Writer {
  pid_t pid = -1;
  int ready = -1;
  int release = -1;  // -1 when the child closes by itself
};

Writer StartWriter(const std::string& path, bool recreate, int holdMs) {
  int ready[2];
  int release[2];
  EXPECT_EQ(pipe(ready), 0);
  EXPECT_EQ(pipe(release), 0);
  Writer writer;
  writer.pid = fork();
  if (writer.pid == 0) {
    DosFile file;
    if (recreate) {
      DosRewrite(file, path);
    } else {
      DosAppend(file, path);
    }
    DosWriteLine(file, "7");
    char byte = 1;
    ssize_t done = write(ready[1], &byte, 1);
    if (holdMs > 0) {
      usleep(holdMs * 1000);
    } else {
      done = read(release[0], &byte, 1);
    }
    (void)done;
    DosClose(file);
    _exit(DosIoResult());
  }
  close(ready[1]);
  close(release[0]);
  char byte = 0;
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  writer.ready = ready[0];
  writer.release = release[1];
  if (holdMs > 0) {
    close(release[1]);
    writer.release = -1;
  }
  return writer;
}

int FinishWriter(Writer& writer) {
  if (writer.release >= 0) {
    char byte = 1;
    EXPECT_EQ(write(writer.release, &byte, 1), 1);
    close(writer.release);
  }
  close(writer.ready);
  int status = 0;
  waitpid(writer.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DosSavesTest, DriveCStaysTheStartDirectoryWhenItIsMoved) {
  EXPECT_EQ(Save("C:\\Olvar.Dat", "1"), 0);
  const std::string moved = directory_ + "-moved";
  const std::string elsewhere = directory_ + "-elsewhere";
  ASSERT_EQ(rename(directory_.c_str(), moved.c_str()), 0);
  std::filesystem::create_directory(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, directory_);
  const int appended = Save("C:\\Olvar.Dat", "2", true);
  const int created = Save("C:\\New.Dat", "3");
  const bool printed = PrinterWriteLine("4");
  const std::set<std::string> movedEntries = Entries(moved);
  const std::set<std::string> elsewhereEntries = Entries(elsewhere);
  std::filesystem::remove(directory_);
  std::filesystem::rename(moved, directory_);
  std::filesystem::remove_all(elsewhere);
  EXPECT_EQ(appended, 0);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(printed);
  EXPECT_EQ(movedEntries, (std::set<std::string>{"Olvar.Dat", "New.Dat", "LPT1.PRN"}));
  EXPECT_TRUE(elsewhereEntries.empty());
  EXPECT_EQ(ReadLineIntegers("C:\\Olvar.Dat"), "1;2;");
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "4\r\n");
}

TEST_F(DosSavesTest, DriveCDeeperThanPathMaxWorks) {
  const int home = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(chdir(directory_.c_str()), 0);
  const std::string level(200, 'd');
  constexpr int kLevels = 25;  // 5,000 characters below the scratch directory
  for (int i = 0; i < kLevels; ++i) {
    ASSERT_EQ(mkdir(level.c_str(), 0700), 0);
    ASSERT_EQ(chdir(level.c_str()), 0);
  }
  DosSetStartDirectory("");  // the working directory at the next use
  const int code = Save("C:\\Deep.Dat", "5");
  const std::string read = ReadLineIntegers("C:\\Deep.Dat");
  struct stat info;
  const bool onDisk = stat("Deep.Dat", &info) == 0;
  unlink("Deep.Dat");
  for (int i = 0; i < kLevels; ++i) {
    EXPECT_EQ(chdir(".."), 0);
    rmdir(level.c_str());
  }
  EXPECT_EQ(fchdir(home), 0);
  close(home);
  DosSetStartDirectory(directory_);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(read, "5;");
  EXPECT_TRUE(onDisk);
}

TEST_F(DosSavesTest, ASecondWriterWaitsForTheFirst) {
  // The second save starts while the first is open; the first may append or
  // re-create, the second appends to what the first left.
  for (bool recreate : {false, true}) {
    WriteHostFile("Olvar.Dat", "1\r\n");
    Writer first = StartWriter("C:\\Olvar.Dat", recreate, 300);
    EXPECT_EQ(Save("C:\\Olvar.Dat", "8", true), 0) << recreate;
    EXPECT_EQ(FinishWriter(first), 0) << recreate;
    EXPECT_EQ(ReadHostFile("Olvar.Dat"), std::string(recreate ? "" : "1\r\n") + "7\r\n8\r\n")
        << recreate;
    EXPECT_EQ(ReadLineIntegers("C:\\Olvar.Dat"), recreate ? "7;8;" : "1;7;8;");
  }
}

TEST_F(DosSavesTest, AFileHeldTooLongIsRefusedWithoutWriting) {
  WriteHostFile("Olvar.Dat", "1\r\n");
  Writer first = StartWriter("C:\\Olvar.Dat", false, 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Save("C:\\Olvar.Dat", "8"), 5);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "1\r\n");
  EXPECT_EQ(FinishWriter(first), 0);
  EXPECT_EQ(ReadLineIntegers("C:\\Olvar.Dat"), "1;7;");
  EXPECT_EQ(Entries(directory_), std::set<std::string>{"Olvar.Dat"});
}

TEST_F(DosSavesTest, AKilledSaveLeavesNothing) {
  WriteHostFile("Old.Dat", "1\r\n");
  // A new file, a re-created one, an append.
  for (const char* path : {"C:\\New.Dat", "C:\\Old.Dat", "C:\\OLD.DAT"}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
      DosFile file;
      std::string_view name = path;
      name == "C:\\OLD.DAT" ? DosAppend(file, path) : DosRewrite(file, path);
      for (int block = 0; block < 64; ++block) {
        DosWrite(file, std::string(4096, '9'));
      }
      char byte = 1;
      ssize_t done = write(ready[1], &byte, 1);
      (void)done;
      pause();
      _exit(0);
    }
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Entries(directory_), std::set<std::string>{"Old.Dat"}) << path;
    EXPECT_EQ(ReadLineIntegers("C:\\Old.Dat"), "1;") << path;
  }
}

TEST_F(DosSavesTest, TemporariesOfEndedProcessesAreRemovedAtTheNextSave) {
  const pid_t ended = fork();
  if (ended == 0) {
    _exit(0);
  }
  waitpid(ended, nullptr, 0);
  const std::string stale = ".Olvar.Dat.olvar-" + std::to_string(ended) + "-0";
  const std::string running = ".Olvar.Dat.olvar-" + std::to_string(getpid()) + "-7";
  WriteHostFile(stale, "cut");
  WriteHostFile(running, "in use");
  WriteHostFile(".notes.olvar-x", "not ours");
  EXPECT_EQ(Save("C:\\Other.Dat", "3"), 0);
  EXPECT_EQ(Entries(directory_), (std::set<std::string>{running, ".notes.olvar-x", "Other.Dat"}));
}

TEST_F(DosSavesTest, AnotherUsersSavesInStickyAndReadOnlyDirectories) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to act as another user";
  }
  WriteHostFile("Olvar.Dat", "1\r\n");
  chmod(HostPath("Olvar.Dat").c_str(), 0666);
  auto save = [] { return Save("C:\\Olvar.Dat", "2"); };
  // Sticky: the file may be written, but not replaced by another user.
  chmod(directory_.c_str(), 01777);
  EXPECT_EQ(AsNobody(save), 5);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "1\r\n");
  EXPECT_EQ(Entries(directory_), std::set<std::string>{"Olvar.Dat"});
  // Read-only directory, writable file: never written in place, so the
  // re-creation is refused.
  chmod(directory_.c_str(), 0755);
  EXPECT_EQ(AsNobody(save), 5);
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), "1\r\n");
  EXPECT_EQ(Entries(directory_), std::set<std::string>{"Olvar.Dat"});
}

}  // namespace
