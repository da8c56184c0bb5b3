/*
 * Blocks over std::thread: a shared block counter, the caller's stop check
 * and an atomic stop flag for the others.
 */
#include "engine/work_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

namespace {

#if defined(__i386__) || defined(__x86_64__)
unsigned short ReadX87ControlWord() {
  unsigned short word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void LoadX87ControlWord(unsigned short word) {
  asm volatile("fldcw %0" : : "m"(word));
}
#else
unsigned short ReadX87ControlWord() {
  return kX87ControlWord;
}

void LoadX87ControlWord(unsigned short) {}
#endif

// The control word for the lifetime of one thread's share, then the old one.
class X87Precision {
 public:
  X87Precision() : saved_(ReadX87ControlWord()) { LoadX87ControlWord(kX87ControlWord); }
  ~X87Precision() { LoadX87ControlWord(saved_); }
  X87Precision(const X87Precision&) = delete;
  X87Precision& operator=(const X87Precision&) = delete;

 private:
  unsigned short saved_;
};

struct Shared {
  CallableRef<long> block;
  int blocks;
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<long> units{0};
  std::atomic<bool> stopped{false};
};

// Runs the next block, if any is left; false when none is.
bool RunNext(Shared& shared) {
  int i = shared.next.fetch_add(1);
  if (i >= shared.blocks) {
    return false;
  }
  shared.units.fetch_add(shared.block(i));
  shared.done.fetch_add(1);
  return true;
}

void RunWorker(Shared& shared) {
  X87Precision precision;
  while (!shared.stopped.load(std::memory_order_relaxed) && RunNext(shared)) {
  }
}

// The caller's share: blocks as the others and, after each and while the
// others finish theirs, the stop check with the work units done since.
void RunCaller(Shared& shared, StopCheck& stop) {
  X87Precision precision;
  long reported = 0;
  for (;;) {
    bool ran = RunNext(shared);
    bool finished = !ran && shared.done.load() == shared.blocks;
    if (!ran && !finished) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    long units = shared.units.load();
    if (stop.Requested(static_cast<int>(std::min<long>(units - reported, kStopCheckWork)))) {
      shared.stopped.store(true);
      return;
    }
    reported = units;
    if (finished) {
      return;
    }
  }
}

}  // namespace

int MachineThreads() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool RunBlocks(int blocks, int threads, StopCheck& stop, CallableRef<long> block) {
  Shared shared{block, blocks};
  std::vector<std::thread> others;
  int count = std::min(threads <= 0 ? MachineThreads() : threads, blocks);
  for (int t = 1; t < count; ++t) {
    try {
      others.emplace_back(RunWorker, std::ref(shared));
    } catch (const std::system_error&) {
      break;  // fewer threads: the blocks are the same
    }
  }
  RunCaller(shared, stop);
  for (std::thread& thread : others) {
    thread.join();
  }
  return !shared.stopped.load();
}

namespace {

// Waits until `until` answers true: spinning first, then yielding the core.
template <typename Until>
void WaitFor(Until until) {
  for (int spin = 0; !until(); ++spin) {
    if (spin > 2000) {
      std::this_thread::yield();
    }
  }
}

}  // namespace

StepTeam::StepTeam(int threads) {
  int count = threads <= 0 ? MachineThreads() : threads;
  for (int member = 1; member < count; ++member) {
    try {
      members_.emplace_back(&StepTeam::Serve, this, member);
    } catch (const std::system_error&) {
      break;  // a smaller team: the parts are the caller's to size
    }
  }
}

StepTeam::~StepTeam() {
  leaving_.store(true);
  step_.fetch_add(1);
  for (std::thread& member : members_) {
    member.join();
  }
}

void StepTeam::Run(CallableRef<void> part) {
  X87Precision precision;
  part_ = &part;
  finished_.store(0);
  step_.fetch_add(1);
  part(0);
  int others = static_cast<int>(members_.size());
  WaitFor([&] { return finished_.load() == others; });
}

void StepTeam::Serve(int member) {
  X87Precision precision;
  unsigned seen = 0;
  for (;;) {
    WaitFor([&] { return step_.load() != seen; });
    seen = step_.load();
    if (leaving_.load()) {
      return;
    }
    (*part_)(member);
    finished_.fetch_add(1);
  }
}
