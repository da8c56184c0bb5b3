/*
 * The recorder: the input tap writes each event's notation with one write
 * to a file opened for appending, so the record is whole up to the last key
 * even when the program is stopped by a signal. The first write that fails
 * (a full disk) is said and ends the record; the session goes on.
 */
#include "host/script/script_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/script/script_messages.h"
#include "host/script/script_notation.h"
#include "host/script/script_source.h"
#include "pc/input_event.h"
#include "pc/write_all_bytes.h"

namespace {

// The record being written.
struct RecordState {
  int fd = -1;
  std::string name;
  bool lineOpen = false;
  bool failed = false;
};
RecordState State;

void Append(const std::string& text) {
  if (State.failed) {
    return;
  }
  if (int error = WriteAllBytes(State.fd, text)) {
    State.failed = true;
    SayMessage("olvar: " + State.name + ": cannot record: " + std::strerror(error));
  }
}

void Record(const InputEvent& event) {
  std::string text = InputNotation(event);
  bool enter = text == "<Enter>";
  if (enter) {
    text += '\n';
  }
  Append(text);
  State.lineOpen = !enter;
}

}  // namespace

bool StartRecording(const std::string& path, const std::string& header) {
  State = {};
  State.fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (State.fd < 0) {
    std::fprintf(stderr, "olvar: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  if (IsScriptFile(State.fd)) {
    std::fprintf(stderr, "olvar: %s: is the script being played; it cannot be its record too\n",
                 path.c_str());
    close(State.fd);
    State.fd = -1;
    return false;
  }
  State.name = path;
  Append(header + "\n");
  SetInputTap(Record);
  return true;
}

bool FinishRecording() {
  if (State.fd < 0) {
    return !State.failed;
  }
  SetInputTap(nullptr);
  if (State.lineOpen) {
    Append("\n");
    State.lineOpen = false;
  }
  if (close(State.fd) != 0 && !State.failed) {
    State.failed = true;
    SayMessage("olvar: " + State.name + ": cannot record: " + std::strerror(errno));
  }
  State.fd = -1;
  return !State.failed;
}
