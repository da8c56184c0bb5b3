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
#include "host/write_all.h"
#include "pc/input_event.h"

namespace {

int RecordFd = -1;
std::string RecordName;
bool LineOpen = false;
bool Failed = false;

void Append(const std::string& text) {
  if (Failed) {
    return;
  }
  if (int error = WriteAll(RecordFd, text)) {
    Failed = true;
    SayMessage("olvar: " + RecordName + ": cannot record: " + std::strerror(error));
  }
}

void Record(const InputEvent& event) {
  std::string text = InputNotation(event);
  bool enter = text == "<Enter>";
  if (enter) {
    text += '\n';
  }
  Append(text);
  LineOpen = !enter;
}

}  // namespace

bool StartRecording(const std::string& path, const std::string& header) {
  RecordFd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (RecordFd < 0) {
    std::fprintf(stderr, "olvar: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  if (IsScriptFile(RecordFd)) {
    std::fprintf(stderr, "olvar: %s: is the script being played; it cannot be its record too\n",
                 path.c_str());
    close(RecordFd);
    RecordFd = -1;
    return false;
  }
  RecordName = path;
  Failed = false;
  Append(header + "\n");
  SetInputTap(Record);
  return true;
}

bool FinishRecording() {
  if (RecordFd < 0) {
    return !Failed;
  }
  SetInputTap(nullptr);
  if (LineOpen) {
    Append("\n");
    LineOpen = false;
  }
  if (close(RecordFd) != 0 && !Failed) {
    Failed = true;
    SayMessage("olvar: " + RecordName + ": cannot record: " + std::strerror(errno));
  }
  RecordFd = -1;
  return !Failed;
}
