/*
 * The highest degree the system finds roots for, and so the most roots a
 * root set, a root entry or a root file holds: 11, the default limit,
 * raised for one run by the host (the option --max-degree N) before the
 * system starts. The layers above the engine read it here and hand it down.
 */
#pragma once

inline constexpr int DefaultMaxDegree = 11;
inline constexpr int HighestMaxDegree = 1000;

// Host side, before the system starts: n in DefaultMaxDegree..HighestMaxDegree.
void SetMaxDegree(int n);

int MaxDegree();

// Whether this run goes beyond the default limit (a recorded key script
// names the option then).
bool MaxDegreeRaised();
