/*
 * Backward errors, inclusion discs, their clusters, and the winding number
 * of P along a cluster's circle.
 */
#include "engine/root_check.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/scaled_horner.h"

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

struct Disc {
  Complex centre;
  long double radius;
};

// Union-find over the approximations' indices.
int Root(std::vector<int>& parent, int i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

bool Join(std::vector<int>& parent, int i, int j) {
  i = Root(parent, i);
  j = Root(parent, j);
  if (i == j) {
    return false;
  }
  parent[j] = i;
  return true;
}

bool Overlap(const Disc& a, const Disc& b) {
  return ComplexAbs(ComplexSub(a.centre, b.centre)) <= a.radius + b.radius;
}

// The inclusion disc around z, or none (radius infinite) where P' vanishes;
// false when the backward error is too large.
bool InclusionDisc(const Complex a[], const long double moduli[], int m, Complex z, Disc& disc) {
  const ScaledValue v = EvaluateScaled(a, m, z);
  const long double residual = ComplexAbs(v.value);
  if (!(residual <= RootCheckBackwardErrorUnits * m * UnitRoundoff * ScaledModulus(moduli, m, z))) {
    return false;
  }
  disc = {z, m * (residual + v.noise) / ComplexAbs(v.derivative)};
  return !std::isnan(disc.radius);
}

// The circle around a group: the centre of its members, the radius reaching
// past every member's disc.
Disc EnclosingCircle(const std::vector<Disc>& discs, const std::vector<int>& members) {
  Complex centre = {0.0L, 0.0L};
  for (int i : members) {
    centre = ComplexAdd(centre, discs[i].centre);
  }
  centre = ComplexScaleReal(centre, 1.0L / members.size());
  long double radius = 0;
  for (int i : members) {
    radius = std::fmax(radius, ComplexAbs(ComplexSub(discs[i].centre, centre)) + discs[i].radius);
  }
  return {centre, radius};
}

// The groups of the union-find, each a list of indices.
std::vector<std::vector<int>> Groups(std::vector<int>& parent) {
  const int n = static_cast<int>(parent.size());
  std::vector<std::vector<int>> byRoot(n);
  for (int i = 0; i < n; ++i) {
    byRoot[Root(parent, i)].push_back(i);
  }
  std::vector<std::vector<int>> groups;
  for (auto& g : byRoot) {
    if (!g.empty()) {
      groups.push_back(std::move(g));
    }
  }
  return groups;
}

// The region a group keeps to itself: a lone disc is itself; a cluster's is
// the disc of twice its enclosing radius, inside which its winding circles
// lie (RootsInside), away from the roots they count.
Disc Region(const std::vector<Disc>& discs, const std::vector<int>& members) {
  if (members.size() == 1) {
    return discs[members[0]];
  }
  Disc circle = EnclosingCircle(discs, members);
  circle.radius *= 2;
  return circle;
}

// Joins the groups whose regions overlap until none do.
std::vector<std::vector<int>> DisjointRegions(const std::vector<Disc>& discs,
                                              std::vector<int>& parent) {
  for (;;) {
    std::vector<std::vector<int>> groups = Groups(parent);
    std::vector<Disc> regions;
    for (const auto& g : groups) {
      regions.push_back(Region(discs, g));
    }
    bool joined = false;
    for (size_t g = 0; g < groups.size(); ++g) {
      for (size_t h = g + 1; h < groups.size(); ++h) {
        if (Overlap(regions[g], regions[h])) {
          joined = Join(parent, groups[g][0], groups[h][0]) || joined;
        }
      }
    }
    if (!joined) {
      return groups;
    }
  }
}

// arg P at the point of the circle at angle t; false where |P| is within
// its rounding, so that its argument means nothing.
bool Phase(const Complex a[], int m, const Disc& circle, long double t, long double& phase) {
  const Complex z =
      ComplexAdd(circle.centre, {circle.radius * std::cos(t), circle.radius * std::sin(t)});
  const ScaledValue v = EvaluateScaled(a, m, z);
  if (!(ComplexAbs(v.value) > v.noise)) {
    return false;
  }
  phase = std::atan2(v.value.im, v.value.re);
  if (ComplexAbs(z) > 1) {
    phase += m * std::atan2(z.im, z.re);  // value is P(z) z^-m there
  }
  return true;
}

// The turn of P from angle t0 to t1 of the circle, halving the arc until
// each piece turns P by less than pi / 4; false when it cannot be told.
bool Turn(const Complex a[],
          int m,
          const Disc& circle,
          long double t0,
          long double phase0,
          long double t1,
          long double phase1,
          int depth,
          StopCheck& stop,
          long double& turn) {
  const long double step = std::remainder(phase1 - phase0, 2 * kPi);
  if (std::fabs(step) < kPi / 4) {
    turn += step;
    return true;
  }
  long double middle = 0;
  if (depth == 0 || stop.Requested(m) || !Phase(a, m, circle, (t0 + t1) / 2, middle)) {
    return false;
  }
  return Turn(a, m, circle, t0, phase0, (t0 + t1) / 2, middle, depth - 1, stop, turn) &&
         Turn(a, m, circle, (t0 + t1) / 2, middle, t1, phase1, depth - 1, stop, turn);
}

// The number of roots of P inside the circle, or -1 when it cannot be told.
int WindingNumber(const Complex a[],
                  int m,
                  const Disc& circle,
                  int approximations,
                  StopCheck& stop) {
  constexpr int kDepth = 24;
  const int samples = 16 + 8 * approximations;
  long double turn = 0;
  long double first = 0;
  if (!Phase(a, m, circle, 0, first)) {
    return -1;
  }
  long double previous = first;
  for (int s = 1; s <= samples; ++s) {
    const long double t1 = 2 * kPi * s / samples;
    long double phase = first;
    if ((s < samples && !Phase(a, m, circle, t1, phase)) ||
        !Turn(a, m, circle, 2 * kPi * (s - 1) / samples, previous, t1, phase, kDepth, stop, turn)) {
      return -1;
    }
    previous = phase;
  }
  const long double windings = turn / (2 * kPi);
  const long double whole = std::round(windings);
  return std::fabs(windings - whole) < 0.25L ? static_cast<int>(whole) : -1;
}

// The roots of P inside a circle of the cluster that reaches past every disc
// of its members and stays in its region (twice the enclosing radius): at
// 2, 1.5 and 1.25 times the enclosing radius, until the winding number can
// be told where a circle passes too close to a root outside. -1 when none
// could.
int RootsInside(const Complex a[], int m, Disc enclosing, int approximations, StopCheck& stop) {
  for (long double factor : {2.0L, 1.5L, 1.25L}) {
    const Disc circle = {enclosing.centre, enclosing.radius * factor};
    if (int inside = WindingNumber(a, m, circle, approximations, stop); inside >= 0) {
      return inside;
    }
  }
  return -1;
}

}  // namespace

Refusal CheckRoots(const Complex a[], int m, const Complex z[], int count, StopCheck& stop) {
  if (count != m) {
    return Refusal::RootCheckFailed;
  }
  std::vector<long double> moduli(m + 1);
  for (int k = 0; k <= m; ++k) {
    moduli[k] = ComplexAbs(a[k]);
  }
  std::vector<Disc> discs(m);
  for (int i = 0; i < m; ++i) {
    if (stop.Requested(m)) {
      return Refusal::Stopped;
    }
    if (!InclusionDisc(a, moduli.data(), m, z[i], discs[i])) {
      return Refusal::RootCheckFailed;
    }
  }
  std::vector<int> parent(m);
  std::iota(parent.begin(), parent.end(), 0);
  for (int i = 0; i < m; ++i) {
    for (int j = i + 1; j < m; ++j) {
      if (Overlap(discs[i], discs[j])) {
        Join(parent, i, j);
      }
    }
  }
  for (const std::vector<int>& group : DisjointRegions(discs, parent)) {
    if (group.size() == 1) {
      continue;
    }
    const int inside =
        RootsInside(a, m, EnclosingCircle(discs, group), static_cast<int>(group.size()), stop);
    if (stop.Stopped()) {
      return Refusal::Stopped;
    }
    if (inside < static_cast<int>(group.size())) {
      return Refusal::RootCheckFailed;
    }
  }
  return Refusal::None;
}

Refusal CheckFoundRoots(int n,
                        const Complex given[],
                        const Complex roots[],
                        int count,
                        StopCheck& stop) {
  while (n > 0 && ComplexAbs(given[n]) < ZeroTolerance) {
    n--;
  }
  int zeros = 0;
  while (zeros < n && given[zeros].re == 0 && given[zeros].im == 0) {
    zeros++;
  }
  std::vector<Complex> others;
  for (int i = 0; i < count; ++i) {
    if (roots[i].re == 0 && roots[i].im == 0 && zeros > 0) {
      zeros--;
    } else {
      others.push_back(roots[i]);
    }
  }
  if (zeros > 0) {
    return Refusal::RootCheckFailed;
  }
  const int m = n - static_cast<int>(count - others.size());
  return CheckRoots(given + (n - m), m, others.data(), static_cast<int>(others.size()), stop);
}
