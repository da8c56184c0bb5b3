/*
 * The workspace: the registers and memories the user works on and the
 * session's settings, one object that the start-up creates and hands to
 * every command.
 *
 * A and B are the operands of the two-operand commands, C the result of
 * every polynomial command and RootC the working root set; P[1..9] and
 * R[1..9] are the memories (slot 0 of each array is never used). Every
 * polynomial here owns its own term list: transfers are deep copies
 * (PolyCopy) and the source keeps its polynomial. A root set has exactly one
 * holder, RootC or one R[i]; storing and recalling move the handle and leave
 * the giver none. A polynomial releases its old terms itself when it is
 * replaced; whoever replaces a root set releases the old one first.
 *
 * IncreasingOrder is the order C is listed in (false: highest order first);
 * ScalarC is the last scalar of Scalar Multiply. DataPath is the path the
 * path dialog offers, LastSavePath the path of the last save (a save to it
 * again appends), DataFile the one file handle of the file commands, open
 * only inside one command. ExitRequested ends the command loop. The output
 * settings (PrintingOn, BeepOn) are the workspace's own, handed to the lower
 * layers that read them. The run's options (RunOptions: the root limit,
 * the extended mode, the threads) are the workspace's too; they are set
 * before the run starts and never change.
 * History holds the extended mode's Undo and Redo levels. Stop is the stop
 * check of the command running (engine/stop_check.h), handed to its long
 * operations; the command loop gives each command a fresh one.
 */
#pragma once

#include <array>
#include <string>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#include "pc/dos/dos_file.h"
#include "shell/register_history.h"
#include "shell/run_options.h"
#include "tui/output_settings.h"

inline constexpr int kMemoryCount = 9;

// The letter C is shown in: Γ in code page 437.
inline constexpr unsigned char ResultLetter = 226;

struct Workspace : OutputSettings, RunOptions {
  Workspace() = default;
  // A run with the given options. One started again in the same process is
  // given the output settings of the run before; everything else starts
  // afresh.
  explicit Workspace(const RunOptions& options, const OutputSettings& kept = {})
      : OutputSettings(kept), RunOptions(options) {}

  Polynomial A;
  Polynomial B;
  Polynomial C;
  RootSetHandle RootC;
  std::array<Polynomial, kMemoryCount + 1> P;
  std::array<RootSetHandle, kMemoryCount + 1> R;

  bool IncreasingOrder = false;
  Complex ScalarC = {0, 0};
  std::string DataPath = "C:\\Olvar.Dat";
  std::string LastSavePath;
  RegisterHistory History;  // Undo and Redo, in the extended mode
  DosFile DataFile;
  bool ExitRequested = false;
  // Set by a step of a command left with Esc in the extended mode: the
  // command loop puts every register and memory back as they were before it.
  bool CommandCancelled = false;
  StopCheck Stop;
};
