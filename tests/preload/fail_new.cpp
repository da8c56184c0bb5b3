// Preloaded into the real program to make the heap run out on demand: once
// the file named by OLVAR_FAIL_NEW_TRIGGER exists, every request for a
// 4000-byte screen buffer throws std::bad_alloc. All other requests, and
// every release, go to malloc and free.
#include <sys/stat.h>

#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kScreenBufferBytes = 4000;

bool Triggered(std::size_t size) {
  if (size != kScreenBufferBytes) {
    return false;
  }
  const char* trigger = std::getenv("OLVAR_FAIL_NEW_TRIGGER");
  struct stat info;
  return trigger != nullptr && stat(trigger, &info) == 0;
}

void* Allocate(std::size_t size) {
  if (Triggered(size)) {
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Triggered(size) ? nullptr : std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
