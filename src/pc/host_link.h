/*
 * What the emulated PC asks of its host. A host (the terminal driver or the
 * scripted test host) defines these; the PC calls them when it waits, so the
 * host draws only then and only what changed.
 */
#pragma once

#include <cstdint>
#include <string>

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

// Leave the program: restore the terminal, write message (when not empty) and
// a line end on standard output, and exit with code.
[[noreturn]] void HostExit(int code, const std::string& message);
