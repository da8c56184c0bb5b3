/*
 * The run's options that reach the system, as the program's command line
 * gives them (-d/--max-degree, -x/--extended, --threads): set before the
 * run starts and held by its Workspace, which hands them down to what
 * reads them. The default values are the default mode.
 */
#pragma once

#include "engine/root_set.h"

struct RunOptions {
  // The root limit: the highest degree roots are found, entered, saved and
  // read for, DefaultMaxDegree..HighestMaxDegree.
  int MaxDegree = DefaultMaxDegree;
  // The extended mode: F2 opens the menu More Functions.
  bool ExtendedMode = false;
  // The most threads a long product or division may use (0: all the
  // machine's); results are the same for every count.
  int Threads = 0;
};
