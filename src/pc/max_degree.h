/*
 * The highest degree the system finds roots for, and so the most roots a
 * root set, a root entry or a root file holds: 11 as the machine was built,
 * raised for one run by the host (the option --max-degree N) before the
 * system starts. The layers above the engine read it here and hand it down.
 */
#pragma once

inline constexpr int OriginalMaxDegree = 11;
inline constexpr int HighestMaxDegree = 1000;

// Host side, before the system starts: n in OriginalMaxDegree..HighestMaxDegree.
void SetMaxDegree(int n);

int MaxDegree();

// Whether this run goes beyond the original limit (a recorded key script
// names the option then).
bool MaxDegreeRaised();
