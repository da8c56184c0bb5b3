/*
 * The message tap: one function pointer, called for each box shown.
 */
#include "pc/message_tap.h"

namespace {

void (*Tap)(MessageKind kind, const std::string& text) = nullptr;

}  // namespace

void SetMessageTap(void (*tap)(MessageKind kind, const std::string& text)) {
  Tap = tap;
}

void TapMessage(MessageKind kind, const std::string& text) {
  if (Tap != nullptr) {
    Tap(kind, text);
  }
}
