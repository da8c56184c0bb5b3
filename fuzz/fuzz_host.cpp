/*
 * The host of the fuzz targets: no terminal, a clock that only waits move,
 * and a keyboard that answers every wait with Enter, so that message boxes
 * close by themselves. The file readers run in a scratch directory as C:,
 * removed when the fuzzer exits.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "pc/dos/dos_file.h"
#include "pc/host_link.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "tui/screen.h"

namespace {

uint64_t clockMs = 0;
std::string scratchDirectory;
std::string scratchFile;

void RemoveScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(scratchDirectory, ignored);
}

void PollKeys(int) {
  KeyboardPush(PcKey{13, scan::Enter});
}
void PollBreak() {}
void Sleep(unsigned ms) {
  clockMs += ms;
}
uint64_t ClockMs() {
  return clockMs;
}
void Bell() {}
void Tone(unsigned) {}
void CopyText(const std::string&) {}

bool GraphicsAvailable(std::string& reason) {
  reason = "no graphics while fuzzing";
  return false;
}
void Exit(int, const std::string&) {
  std::abort();
}

}  // namespace

const char* FuzzFilePath() {
  return "C:\\Fuzz.Dat";
}

void FuzzSetUp() {
  if (!scratchFile.empty()) {
    return;
  }
  // Under $TMPDIR when set, so that the fuzz script can see what is left.
  std::string pattern = (std::filesystem::temp_directory_path() / "olvar-fuzz-XXXXXX").string();
  const char* directory = mkdtemp(pattern.data());
  if (directory == nullptr) {
    std::abort();
  }
  SetHostLink({.pollKeys = PollKeys,
               .pollBreak = PollBreak,
               .sleepFor = Sleep,
               .clockMs = ClockMs,
               .ringBell = Bell,
               .setTone = Tone,
               .graphicsAvailable = GraphicsAvailable,
               .copyText = CopyText,
               .leave = Exit});
  DosSetStartDirectory(directory);
  scratchDirectory = directory;
  scratchFile = scratchDirectory + "/Fuzz.Dat";
  std::atexit(RemoveScratchDirectory);
  PcReset();
  InitScreen();
}

void FuzzWriteFile(const uint8_t* data, size_t size) {
  FILE* out = fopen(scratchFile.c_str(), "wb");
  if (out == nullptr || fwrite(data, 1, size, out) != size || fclose(out) != 0) {
    std::abort();
  }
  MoveCursor(1, 1);
  DosIoResult();
}
