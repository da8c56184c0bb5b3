/*
 * Splitting one long computation into blocks run on several threads.
 *
 * The blocks are independent: each writes only its own part of the result,
 * and each runs whole in one thread, so what a block computes does not
 * depend on how many threads there are. Threads take the next block from a
 * shared counter until none is left.
 *
 * The stop check (stop_check.h) is asked by the calling thread alone, with
 * the work units every thread has done since it last asked: after each block
 * it runs, and every half millisecond while it waits for the others' last
 * blocks. The other threads read its answer from an atomic flag before each
 * block, so a stop ends every thread within one block.
 *
 * Every thread, the caller too while the blocks run, computes with the x87
 * control word kX87ControlWord: all exceptions masked, round to nearest,
 * 64-bit mantissa (the word Linux starts a process with).
 */
#pragma once

#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/stop_check.h"

inline constexpr unsigned short kX87ControlWord = 0x037F;

// A callable of one int (a block's or a part's number) borrowed for the
// length of one call: the caller's callable and the function that calls it,
// with no copy and no type kept at run time.
template <typename Result>
class CallableRef {
 public:
  template <typename Callable>
  requires(!std::is_same_v<Callable, CallableRef>)
      CallableRef(const Callable& callable)  // NOLINT(google-explicit-constructor): takes lambdas
      : callable_(&callable), call_([](const void* target, int number) -> Result {
          return (*static_cast<const Callable*>(target))(number);
        }) {}
  Result operator()(int number) const { return call_(callable_, number); }

 private:
  const void* callable_;
  Result (*call_)(const void*, int);
};

// The threads the machine runs at once, at least 1.
int MachineThreads();

// Runs block(i) for i = 0 .. blocks - 1 on up to `threads` threads (the
// caller among them; 0 or less: MachineThreads()). block answers its work
// units, for the stop check. False when a stop ended the run; the blocks
// that ran are then some of them.
bool RunBlocks(int blocks, int threads, StopCheck& stop, CallableRef<long> block);

// A team of threads kept for many short parallel steps (a division's):
// Run(part) runs part(0) on the caller and part(1) .. part(Size() - 1) on
// the team, and returns when all are done. The team waits for the next step
// spinning briefly, then yielding. The stop check stays with the caller.
class StepTeam {
 public:
  explicit StepTeam(int threads);
  ~StepTeam();
  StepTeam(const StepTeam&) = delete;
  StepTeam& operator=(const StepTeam&) = delete;
  int Size() const { return static_cast<int>(members_.size()) + 1; }
  void Run(CallableRef<void> part);

 private:
  void Serve(int member);

  std::vector<std::thread> members_;
  const CallableRef<void>* part_ = nullptr;
  std::atomic<unsigned> step_{0};
  std::atomic<int> finished_{0};
  std::atomic<bool> leaving_{false};
};
