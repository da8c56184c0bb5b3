/*
 * Whole sessions on the scripted host: each input byte is one PC key and the
 * program runs until the keys are used up, started again after each Exit.
 *
 * Bytes 32..126 type their character; NUL, CR and LF are Enter and DEL is
 * Backspace; the other control bytes are the keys that type them (Tab,
 * Backspace, Esc, Ctrl+letter). The bytes from 128 up are the extended keys
 * (cursor keys and their Ctrl forms, F1..F10 plain and with Shift, Ctrl and
 * Alt, Alt letters and digits, two unknown keys) and a few
 * code page 437 characters the menus know. Drive C: is a scratch directory
 * emptied before every input, the machine starts from its power-on state
 * and every run from a fresh workspace, so an input always replays the same
 * session.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "pc/bios_video.h"
#include "pc/code_page_437.h"
#include "pc/dos/dos_file.h"
#include "pc/memory.h"
#include "pc/printer.h"
#include "session_keys.h"
#include "session_work.h"
#include "shell/startup.h"
#include "shell/workspace.h"
#include "tui/menu.h"

namespace {

// Longer inputs are cut: a session of this many keys already reaches every
// dialog many times over, and each key may start a root search or a plot.
constexpr size_t kMaxKeys = 2048;

std::string ScratchDirectory;
PcKey KeyOfByte[256];
// The workspace of the run going on, or of the last one.
std::unique_ptr<Workspace> Running;

void RemoveScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchDirectory, ignored);
}

void EmptyScratchDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDirectory)) {
    std::filesystem::remove_all(entry.path());
  }
}

void FreeMenus() {
  for (int slot = 1; slot <= kMenuSlots; slot++) {
    FreeMenu(slot);
  }
}

bool RunningWithinWork() {
  return WithinWork(*Running);
}

// The machine as a fresh process finds it before RunOlvar.
void PowerOn() {
  PrinterClose();
  EmptyScratchDirectory();
  ScriptReset();
  DosIoResult();
  Running.reset();
  FreeMenus();
}

// The registers and memories as a session leaves them: every term list
// linked both ways in strictly ascending order, every root set within
// the run's root limit and held by one handle only.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "session left %s\n", what);
  std::abort();
}

void CheckPolynomial(const Polynomial& p) {
  if ((p.first == nullptr) != (p.last == nullptr) || (p.first && p.first->prev != nullptr)) {
    Broken("a polynomial with broken ends");
  }
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    if (t->next == nullptr ? t != p.last : t->next->prev != t || t->next->order <= t->order) {
      Broken("a polynomial whose terms are not linked in ascending order");
    }
  }
}

void CheckRegisters(const Workspace& workspace) {
  for (const Polynomial* p : {&workspace.A, &workspace.B, &workspace.C}) {
    CheckPolynomial(*p);
  }
  std::vector<const RootSet*> sets = {workspace.RootC.get()};
  for (int i = 1; i <= kMemoryCount; i++) {
    CheckPolynomial(workspace.P[i]);
    sets.push_back(workspace.R[i].get());
  }
  for (size_t i = 0; i < sets.size(); i++) {
    if (sets[i] == nullptr) {
      continue;
    }
    if (sets[i]->count > workspace.MaxDegree) {
      Broken("a root set beyond the root limit");
    }
    for (size_t j = i + 1; j < sets.size(); j++) {
      if (sets[j] == sets[i]) {
        Broken("a root set with two holders");
      }
    }
  }
}

// With OLVAR_FUZZ_SCREEN set, the screen a session ends on goes to stderr
// (for replaying one input).
void ShowScreen() {
  if (std::getenv("OLVAR_FUZZ_SCREEN") == nullptr) {
    return;
  }
  const uint8_t* cells = ShownCells();
  for (int y = 0; y < 25; y++) {
    std::string row;
    for (int x = 0; x < 80; x++) {
      row += static_cast<char>(cells[y * 160 + x * 2]);
    }
    std::fprintf(stderr, "%s\n", Cp437ToUtf8(row).c_str());
  }
}

void RunKeys(const std::vector<PcKey>& keys) {
  PowerOn();
  ScriptSetKeyCheck(RunningWithinWork);
  ScriptPushKeys(keys);
  while (true) {
    const int keysBefore = ScriptKeysLeft();
    // A run started again keeps the options and output settings of the run before.
    Running = Running ? std::make_unique<Workspace>(static_cast<const RunOptions&>(*Running),
                                                    static_cast<const OutputSettings&>(*Running))
                      : std::make_unique<Workspace>();
    try {
      if (RunOlvar(*Running) != 0) {
        Broken("RunOlvar with an exit code other than 0");
      }
    } catch (const ScriptEnded&) {
      break;
    } catch (const ScriptExit& exit) {
      // The scripted host always has graphics: no session may end abnormally.
      std::fprintf(stderr, "exit code %d: %s\n", exit.code, exit.message.c_str());
      Broken("the program by HostExit");
    }
    FreeMenus();
    if (ScriptKeysLeft() == 0 || ScriptKeysLeft() == keysBefore) {
      break;
    }
  }
  ShowScreen();
  CheckRegisters(*Running);
  // Whatever a session left held is released, so that leaks of one input show.
  DosClose(Running->DataFile);
  DosIoResult();
  PrinterClose();
  Running.reset();
  FreeMenus();
}

// The session runs in the scratch directory, so the paths libFuzzer is given
// (inputs, corpus directories, artifact and dictionary paths) are made
// absolute before the directory changes. The program's own path stays as
// given (libFuzzer wants it so): run it by an absolute path for -fork and
// -jobs, which start it again.
std::string Absolute(const std::string& path, const std::string& from) {
  return path.empty() || path[0] == '/' ? path : from + "/" + path;
}

std::string AbsoluteArgument(const std::string& argument, const std::string& from) {
  if (argument.empty() || argument[0] != '-') {
    return Absolute(argument, from);
  }
  for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                           "-merge_control_file=", "-features_dir=", "-stop_file="}) {
    const std::string prefix = flag;
    if (argument.rfind(prefix, 0) == 0) {
      return prefix + Absolute(argument.substr(prefix.size()), from);
    }
  }
  return argument;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string from = std::filesystem::current_path().string();
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; i++) {
    arguments.push_back(i == 0 ? (*argv)[i] : AbsoluteArgument((*argv)[i], from));
  }
  for (std::string& argument : arguments) {
    pointers.push_back(argument.data());
  }
  pointers.push_back(nullptr);
  *argv = pointers.data();

  // Under $TMPDIR when set, so that the fuzz script can see what is left.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "olvar-fuzz-session-XXXXXX").string();
  const char* directory = mkdtemp(pattern.data());
  if (directory == nullptr || chdir(directory) != 0) {
    std::abort();
  }
  ScratchDirectory = directory;
  DosSetStartDirectory(ScratchDirectory);
  std::atexit(RemoveScratchDirectory);
  BuildSessionKeyTable(KeyOfByte);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<PcKey> keys;
  for (size_t i = 0; i < size && i < kMaxKeys; i++) {
    keys.push_back(KeyOfByte[data[i]]);
  }
  RunKeys(keys);
  return 0;
}
