/*
 * The program's options: -h/--help and -V/--version answer and end the
 * program; -d/--max-degree N raises the run's root limit (pc/max_degree.h);
 * anything else given on the command line is a usage error.
 */
#pragma once

#include <optional>

// Reads the command line. Answers the exit code when the options end the
// program (help or version shown: 0; a usage error, reported on stderr: 2),
// or nothing when the program should start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
