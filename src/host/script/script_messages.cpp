/*
 * The kept lines, in the order they were met.
 */
#include "host/script/script_messages.h"

#include <cstdio>
#include <vector>

namespace {

bool Keeping = false;
std::vector<std::string> Kept;

}  // namespace

void KeepMessages(bool keep) {
  Keeping = keep;
}

void SayMessage(const std::string& line) {
  if (Keeping) {
    Kept.push_back(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void SayKeptMessages() {
  Keeping = false;
  for (const std::string& line : Kept) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  Kept.clear();
}
