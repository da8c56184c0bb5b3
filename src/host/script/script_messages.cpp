/*
 * The kept lines, in the order they were met.
 */
#include "host/script/script_messages.h"

#include <cstdio>
#include <vector>

namespace {

// The lines kept while the terminal is in use.
struct MessagesState {
  bool keeping = false;
  std::vector<std::string> kept;
};
MessagesState State;

}  // namespace

void KeepMessages(bool keep) {
  State.keeping = keep;
}

void SayMessage(const std::string& line) {
  if (State.keeping) {
    State.kept.push_back(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void SayKeptMessages() {
  State.keeping = false;
  for (const std::string& line : State.kept) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  State.kept.clear();
}
