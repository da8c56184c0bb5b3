/*
 * Replays whole sessions on the scripted host and prints, per session, a
 * hash of what a user and drive C: would see, so that two builds can be
 * compared session by session (scripts/replay_compare.sh).
 *
 * The inputs are key files in the session fuzzer's byte notation (one byte
 * one key, fuzz/fuzz_session.cpp) and, with --random N, N key sequences
 * drawn from a fixed seed. Each session runs in a child process of its own
 * (a fresh program), on an empty scratch directory as C:, started again
 * after each Exit until its keys are used up. Before every key the video
 * memory, the BIOS data area, the graphics screen with its texts and the
 * host's clock, bell and tone counters are hashed into a chain; at the end
 * every file of C: is hashed by name and contents.
 *
 * --max-degree N raises the run's root limit as the program's option does,
 * and --extended runs the extended mode as -x does, for every session after
 * it; with --extended the random sequences also open More Functions (F2)
 * and choose its items.
 *
 * Output: one line per session, "name keys=K runs=R screens=H files=F",
 * the hashes in hex. With REPLAY_TRACE set, one line per key too. The
 * random sequences, the hashing and the output stay as they are, so that
 * this tool's copy in another checkout compares with this one. It builds
 * against older checkouts too (the #if blocks below), so that it can play
 * what their own copy cannot.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if __has_include("host/script/script_host.h")
#include "host/script/script_host.h"
#include "pc/dos/dos_path.h"
#else  // before the host and the DOS layer had folders of their own
#include "host/script_host.h"
#include "pc/dos_path.h"
#endif
#include "pc/graphics.h"
#include "pc/memory.h"
#include "session_keys.h"  // the fuzzer's, of the checkout built against
#include "session_work.h"
#include "shell/startup.h"
#include "shell/workspace.h"
#include "tui/menu.h"
#if __has_include("shell/run_options.h")  // the run's options held by the workspace
#include "shell/run_options.h"
#define REPLAY_RUN_OPTIONS 1
#elif __has_include("pc/max_degree.h")  // the root limit a process-wide setting
#include "pc/max_degree.h"
#define REPLAY_LIMIT_SETTING 1
#endif

namespace {

// As the session fuzzer: inputs are cut at this many keys (and a session
// ends once it holds too many terms, session_work.h).
constexpr size_t kMaxKeys = 2048;

struct Hash {
  uint64_t value = 0xcbf29ce484222325ULL;
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    for (; i < size; i++) {
      Mix(bytes[i]);
    }
    Mix(size);
  }
  template <typename T>
  void AddValue(const T& v) {
    Add(&v, sizeof v);
  }
  void Mix(uint64_t word) {
    value = (value ^ word) * 0x100000001b3ULL;
    value ^= value >> 29;
  }
};

// --- the byte notation of fuzz/fuzz_session.cpp ---
PcKey KeyOfByte[256];

// The byte of key (the first, where several stand for it).
uint8_t ByteOfKey(PcKey key) {
  for (int b = 0; b < 256; b++) {
    if (KeyOfByte[b].ch == key.ch && KeyOfByte[b].scan == key.scan) {
      return static_cast<uint8_t>(b);
    }
  }
  std::fprintf(stderr, "replay_sessions: a key without a byte\n");
  std::exit(2);
}

// --- the options of the sessions ---
constexpr int kDefaultLimit = 11;  // in every build
struct Given {
  int maxDegree = kDefaultLimit;
  bool extended = false;
};
Given Options;

// --- random sessions: keys a user would type, weighted, from a fixed seed ---
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// With extended, one draw in 16 is F2 and the key of an item of More
// Functions instead; the other draws stay as they are without it.
std::string RandomBytes(uint64_t seed, bool extended) {
  static const std::string kHotLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static const std::string kNumberChars = "0123456789.-+eE ";
  static const std::string kMoreFunctionsKeys = "EQSPCUDLRFTOYN";
  static const char kF2 = static_cast<char>(ByteOfKey(FunctionKey(2)));
  uint64_t state = seed;
  const size_t length = 20 + SplitMix(state) % 400;
  std::string bytes;
  for (size_t i = 0; i < length; i++) {
    const uint64_t r = SplitMix(state);
    if (extended && r >> 60 == 0) {
      bytes += kF2;
      bytes += kMoreFunctionsKeys[(r >> 8) % kMoreFunctionsKeys.size()];
      continue;
    }
    const unsigned kind = r % 100;
    const uint64_t pick = r >> 8;
    if (kind < 25) {
      bytes += '\r';
    } else if (kind < 50) {
      bytes += kNumberChars[pick % kNumberChars.size()];
    } else if (kind < 70) {
      bytes += kHotLetters[pick % kHotLetters.size()];
    } else if (kind < 85) {
      bytes += static_cast<char>(128 + pick % 128);
    } else if (kind < 93) {
      bytes += '\x1b';
    } else {
      bytes += static_cast<char>(pick % 128);
    }
  }
  return bytes;
}

// --- one session ---
bool Trace = false;
Hash Screens;
int KeysTaken = 0;
// The workspace of the run going on.
const Workspace* Running = nullptr;

uint64_t MachineHash() {
  Hash h;
  h.Add(VideoRam, sizeof VideoRam);
  h.Add(BiosData, sizeof BiosData);
  h.AddValue(GraphicsMode);
  if (GraphicsMode) {
    h.Add(GraphicsPixels, sizeof GraphicsPixels);
    h.Add(GraphicsTextInk, sizeof GraphicsTextInk);
    for (const GraphicsText& text : GraphicsTexts) {
      h.Add(text.text.data(), text.text.size());
      for (int v : {text.left, text.top, text.width, text.height, text.horizontal, text.vertical,
                    static_cast<int>(text.colour)}) {
        h.AddValue(v);
      }
    }
  }
  h.AddValue(ScriptClockMs());
  h.AddValue(ScriptSleptMs());
  h.AddValue(ScriptBellCount());
  h.AddValue(ScriptToneCount());
  h.AddValue(ScriptLastToneHz());
  h.AddValue(ScriptToneSounding());
  return h.value;
}

void Record() {
  const uint64_t machine = MachineHash();
  Screens.AddValue(machine);
  if (Trace) {
    std::printf("  key %d %016llx\n", KeysTaken, static_cast<unsigned long long>(machine));
  }
}

bool BeforeKey() {
  Record();
  KeysTaken++;
  return WithinWork(*Running);
}

uint64_t FilesHash(const std::string& directory) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  Hash h;
  for (const auto& path : files) {
    const std::string name = std::filesystem::relative(path, directory).string();
    h.Add(name.data(), name.size());
    std::ifstream in(path, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    h.Add(contents.data(), contents.size());
    if (Trace) {
      std::printf("  file %s %zu bytes\n", name.c_str(), contents.size());
    }
  }
  return h.value;
}

// Runs in the child: the whole session, then its line.
[[noreturn]] void RunSession(const std::string& name,
                             const std::string& bytes,
                             const std::string& directory) {
  if (chdir(directory.c_str()) != 0) {
    std::_Exit(3);
  }
  DosSetStartDirectory(directory);
  std::vector<PcKey> keys;
  for (size_t i = 0; i < bytes.size() && i < kMaxKeys; i++) {
    keys.push_back(KeyOfByte[static_cast<uint8_t>(bytes[i])]);
  }
  ScriptReset();
  ScriptSetKeyCheck(BeforeKey);
  ScriptPushKeys(keys);
  OutputSettings kept;  // what a run started again keeps of the run before
  int runs = 0;
  std::string ending = "ended";
  while (true) {
    const int keysBefore = ScriptKeysLeft();
    runs++;
#ifdef REPLAY_RUN_OPTIONS
    Workspace workspace({.MaxDegree = Options.maxDegree, .ExtendedMode = Options.extended}, kept);
#else
    Workspace workspace(kept);
    workspace.ExtendedMode = Options.extended;
#endif
    Running = &workspace;
    try {
      const int code = RunOlvar(workspace);
      Screens.AddValue(code);
    } catch (const ScriptEnded&) {
      break;
    } catch (const ScriptExit& exit) {
      ending = "exit " + std::to_string(exit.code) + " " + exit.message;
      break;
    }
    kept = workspace;
    for (int slot = 1; slot <= kMenuSlots; slot++) {
      FreeMenu(slot);
    }
    if (ScriptKeysLeft() == 0 || ScriptKeysLeft() == keysBefore) {
      break;
    }
  }
  Record();
  const uint64_t files = FilesHash(directory);
  std::printf("%s keys=%d runs=%d screens=%016llx files=%016llx %s\n", name.c_str(), KeysTaken,
              runs, static_cast<unsigned long long>(Screens.value),
              static_cast<unsigned long long>(files), ending.c_str());
  std::fflush(stdout);
  std::_Exit(0);
}

bool Replay(const std::string& name, const std::string& bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "olvar-replay-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return false;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    RunSession(name, bytes, pattern);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::filesystem::remove_all(pattern);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("%s failed (status %d)\n", name.c_str(), status);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BuildSessionKeyTable(KeyOfByte);
  Trace = std::getenv("REPLAY_TRACE") != nullptr;
  bool ok = true;
  for (int i = 1; i < argc; i++) {
    const std::string argument = argv[i];
    if (argument == "--max-degree" && i + 1 < argc) {
#if defined(REPLAY_RUN_OPTIONS) || defined(REPLAY_LIMIT_SETTING)
      const int n = std::atoi(argv[++i]);
      if (n < kDefaultLimit || n > HighestMaxDegree) {
        std::fprintf(stderr, "replay_sessions: --max-degree %s out of range\n", argv[i]);
        return 2;
      }
      Options.maxDegree = n;
#ifdef REPLAY_LIMIT_SETTING
      SetMaxDegree(n);
#endif
      continue;
#else
      std::fprintf(stderr, "replay_sessions: this build has no --max-degree\n");
      return 2;
#endif
    }
    if (argument == "--extended") {
      Options.extended = true;
      continue;
    }
    if (argument == "--random" && i + 1 < argc) {
      const int count = std::atoi(argv[++i]);
      for (int n = 0; n < count; n++) {
        ok &= Replay("random-" + std::to_string(n),
                     RandomBytes(0x23u * 1000003u + n, Options.extended));
      }
      continue;
    }
    std::ifstream in(argument, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "replay_sessions: cannot read %s\n", argument.c_str());
      return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ok &= Replay(std::filesystem::path(argument).filename().string(), bytes);
  }
  return ok ? 0 : 1;
}
