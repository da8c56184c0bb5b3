/*
 * What the emulated PC asks of its host. A host (the terminal driver, the
 * scripted test host, a fuzz target's host) hands the PC its HostLink once
 * at start; the PC's own calls below go through it. The PC calls them when
 * it waits, so the host draws only then and only what changed.
 */
#pragma once

#include <cstdint>
#include <string>

// A host's answers to the calls below, one function each.
struct HostLink {
  void (*pollKeys)(int timeoutMs);
  void (*pollBreak)();
  void (*sleepFor)(unsigned ms);
  uint64_t (*clockMs)();
  void (*ringBell)();
  void (*setTone)(unsigned hz);
  bool (*graphicsAvailable)(std::string& reason);
  void (*copyText)(const std::string& text);
  // Must not return (it exits, or a test host throws).
  void (*leave)(int code, const std::string& message);
};

// From now on the PC calls this host.
void SetHostLink(const HostLink& link);

// The host the PC calls now (for a host that wraps it).
HostLink CurrentHostLink();

// Show the screen, then gather terminal input into the keyboard queue for up
// to timeoutMs (a negative timeout waits until at least one key has arrived).
void HostPollKeys(int timeoutMs);

// While the system computes: gather the keys typed meanwhile into the
// keyboard queue, without drawing or waiting, so that a break key reaches the
// PC. A host may look at its input only every so often.
void HostPollBreak();

// Show the screen and let ms milliseconds pass.
void HostSleep(unsigned ms);

// Milliseconds since the host started.
uint64_t HostClockMs();

// The console bell and the speaker (hz 0 stops it).
void HostBell();
void HostTone(unsigned hz);

// Whether the host can show a graphics screen; when not, reason says why.
bool HostGraphicsAvailable(std::string& reason);

// Hand text (code page 437) to the clipboard of the host's terminal, where
// it has one (the terminal host sends it with OSC 52).
void HostCopyText(const std::string& text);

// Leave the program: restore the terminal, write message (when not empty) and
// a line end on standard output, and exit with code.
[[noreturn]] void HostExit(int code, const std::string& message);
