/*
 * The boxes the system shows, as news for a host. A box that waits for a
 * key (the message box, the DOS error box) and a timed box that closes by
 * itself are told to the tap, when a host has set one, as they are shown.
 * A host with no screen (a batch run) reports them this way.
 */
#pragma once

#include <cstdint>
#include <string>

enum class MessageKind : uint8_t { Box, Timed };

// The tap, or nullptr for none; text is code page 437.
void SetMessageTap(void (*tap)(MessageKind kind, const std::string& text));

// The screen's side: tells the tap.
void TapMessage(MessageKind kind, const std::string& text);
