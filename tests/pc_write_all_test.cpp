// The write loop against a writer that takes little at a time, is
// interrupted, or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "pc/write_all_bytes.h"

namespace {

// What the fake writer does at each call, in turn: take up to that many
// bytes, or fail with -errno.
std::vector<int> Steps;
size_t StepAt = 0;
std::string Written;

ssize_t FakeWrite(int, const void* bytes, size_t size) {
  const int step = StepAt < Steps.size() ? Steps[StepAt++] : 1 << 20;
  if (step < 0) {
    errno = -step;
    return -1;
  }
  const size_t taken = std::min(size, static_cast<size_t>(step));
  Written.append(static_cast<const char*>(bytes), taken);
  return static_cast<ssize_t>(taken);
}

TEST(PcWriteAll, GoesOnAfterPartialAndInterruptedWritesAndNamesAFailure) {
  struct Case {
    std::vector<int> steps;
    int result;
    std::string written;
  };
  const Case cases[] = {
      {{}, 0, "abcdef"},
      {{2, -EINTR, 1, 3}, 0, "abcdef"},
      {{4, -ENOSPC}, ENOSPC, "abcd"},
      {{3, 0}, ENOSPC, "abc"},
      {{-EROFS}, EROFS, ""},
  };
  for (const Case& c : cases) {
    Steps = c.steps;
    StepAt = 0;
    Written.clear();
    EXPECT_EQ(WriteAllBytes(7, "abcdef", FakeWrite), c.result);
    EXPECT_EQ(Written, c.written);
  }
}

}  // namespace
