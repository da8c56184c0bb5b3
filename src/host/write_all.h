/*
 * Writing a whole buffer to a descriptor; each caller reports a failure in
 * its own way.
 */
#pragma once

#include <string_view>

// Writes all of bytes to fd, again after a signal. Answers 0, or why it
// stopped: the error of a write that failed, ENOSPC for one that wrote
// nothing.
int WriteAll(int fd, std::string_view bytes);
