/*
 * ShowMessage for the engine tests: records instead of drawing a box.
 */
#include "engine_support/message_recorder.h"

#include "tui/message.h"

std::vector<std::string>& RecordedMessages() {
  static std::vector<std::string> messages;
  return messages;
}

void ShowMessage(const std::string& message) {
  RecordedMessages().push_back(message);
}
