// A random session of 10,000 keys through the scripted host: menu letters,
// digits, Enter, Esc, arrows and the hot keys, from a fixed seed. The
// program is started again after each Exit until the script is used up.
// Alt-V is left out: it consumes every key typed ahead, which on the
// scripted host is the whole rest of the script.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "host/script/script_host.h"
#include "shell/startup.h"
#include "tui/menu.h"

namespace {

constexpr int kMonkeyKeys = 10000;
constexpr unsigned kSeed = 20261222;

std::vector<PcKey> KeyPool() {
  std::vector<PcKey> pool;
  for (char c : std::string("ASMDCVFIRPETLQGUWZXYN+-*.0123456789amrux")) {
    pool.push_back(PcKey{static_cast<uint8_t>(c), 0});
  }
  for (int i = 0; i < 6; i++) {  // Enter is what ends every field and entry
    pool.push_back(kEnterKey);
  }
  for (PcKey key :
       {kEscKey, kUpKey, kDownKey, kLeftKey, kRightKey, kHomeKey, kEndKey, kBackspaceKey, kDelKey,
        AltKey('D'), AltKey('H'), AltKey('P'), FunctionKey(3), FunctionKey(4), AltKey('X')}) {
    pool.push_back(key);
  }
  return pool;
}

std::vector<PcKey> MonkeyScript() {
  std::vector<PcKey> pool = KeyPool();
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
  std::vector<PcKey> keys;
  for (int i = 0; i < kMonkeyKeys; i++) {
    keys.push_back(pool[pick(random)]);
  }
  return keys;
}

// Runs the program until the script is used up; answers the number of starts.
int RunMonkeySession(const std::vector<PcKey>& keys) {
  ScriptReset();
  ScriptPushKeys(keys);
  int starts = 0;
  while (true) {
    starts++;
    try {
      RunOlvar();
    } catch (const ScriptEnded&) {
      break;
    } catch (const ScriptExit&) {
    }
    for (int slot = 1; slot <= kMenuSlots; slot++) {
      FreeMenu(slot);
    }
    if (ScriptKeysLeft() == 0) {
      break;
    }
  }
  for (int slot = 1; slot <= kMenuSlots; slot++) {
    FreeMenu(slot);
  }
  return starts;
}

void BM_MonkeySession(benchmark::State& state) {
  const std::vector<PcKey> keys = MonkeyScript();
  int starts = 0;
  for (auto _ : state) {
    starts = RunMonkeySession(keys);
  }
  state.counters["keys_per_s"] = benchmark::Counter(static_cast<double>(kMonkeyKeys),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["starts"] = starts;
}

BENCHMARK(BM_MonkeySession)->Unit(benchmark::kMillisecond);

}  // namespace
