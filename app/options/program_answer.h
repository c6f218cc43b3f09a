#pragma once

#include <string_view>

#include "app/options/option_reader.h"

// What either program answers instead of doing its work; each gives the exit status.
namespace calsheet::options {

// "PROGRAM: MESSAGE (see PROGRAM --help)" on standard error; ExitBadInput.
int AnswerUsageError(std::string_view program, const UsageError& error);

// The help on standard output.
int AnswerHelp(std::string_view program, std::string_view help);

// "PROGRAM VERSION" on standard output.
int AnswerVersion(std::string_view program);

}  // namespace calsheet::options
