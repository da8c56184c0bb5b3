/*
 * The engine tests' stand-in for the message box: every ShowMessage text is
 * appended to RecordedMessages(), which a test reads and clears.
 */
#pragma once

#include <string>
#include <vector>

std::vector<std::string>& RecordedMessages();
