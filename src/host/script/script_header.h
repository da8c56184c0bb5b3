/*
 * The first line of a recorded script: "# olvar VERSION" and the options
 * of the run that change results ("--max-degree N", "--extended"), so that
 * a script played in a run with other options is warned about or refused.
 */
#pragma once

#include <string>

#include "shell/run_options.h"

// The option of the extended mode, as the header names it.
inline constexpr char ExtendedOption[] = "--extended";

// The header of a record made in a run with options.
std::string RecordHeader(const RunOptions& options);
