/*
 * The PC's side of its host: every call goes to the link the host set. A
 * call before a host has set every one of its functions is a fault of the
 * program and stops it.
 */
#include "pc/host_link.h"

#include <cstdio>
#include <cstdlib>

namespace {

HostLink Link{};

bool Complete(const HostLink& link) {
  return link.pollKeys != nullptr && link.pollBreak != nullptr && link.sleepFor != nullptr &&
         link.clockMs != nullptr && link.ringBell != nullptr && link.setTone != nullptr &&
         link.graphicsAvailable != nullptr && link.copyText != nullptr && link.leave != nullptr;
}

const HostLink& Host() {
  if (!Complete(Link)) {
    std::fputs("olvar: the emulated PC has no host\n", stderr);
    std::abort();
  }
  return Link;
}

}  // namespace

void SetHostLink(const HostLink& link) {
  Link = link;
}

HostLink CurrentHostLink() {
  return Link;
}

void HostPollKeys(int timeoutMs) {
  Host().pollKeys(timeoutMs);
}

void HostPollBreak() {
  Host().pollBreak();
}

void HostSleep(unsigned ms) {
  Host().sleepFor(ms);
}

uint64_t HostClockMs() {
  return Host().clockMs();
}

void HostBell() {
  Host().ringBell();
}

void HostTone(unsigned hz) {
  Host().setTone(hz);
}

bool HostGraphicsAvailable(std::string& reason) {
  return Host().graphicsAvailable(reason);
}

void HostCopyText(const std::string& text) {
  Host().copyText(text);
}

void HostExit(int code, const std::string& message) {
  Host().leave(code, message);
  std::abort();
}
