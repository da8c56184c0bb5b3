/*
 * Writing a whole buffer to a file descriptor: the loop every writer needs,
 * for each to report a failure in its own way.
 */
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

using WriteCall = ssize_t (*)(int handle, const void* bytes, size_t size);

// Writes all of bytes to handle through write, again after an interrupted
// call. Answers 0 when every byte went out, else the errno of the call that
// failed (ENOSPC for one that wrote nothing).
int WriteAllBytes(int handle, std::string_view bytes, WriteCall write = ::write);
