/*
 * Answers bad usage, help and version requests in place of the program's work. Help and version
 * take their exit status from StandardOutput's Finish, while a usage error's is fixed.
 */
#include "app/options/program_answer.h"

#include <cstdio>
#include <string>

#include "app/options/exit_status.h"
#include "app/options/standard_output.h"

namespace calsheet::options {

int AnswerUsageError(std::string_view program, const UsageError& error) {
  std::fprintf(stderr, "%s\n", UsageErrorLine(program, error.message).c_str());
  return ExitBadInput;
}

int AnswerHelp(std::string_view program, std::string_view help) {
  StandardOutput out;
  out.Write(help);
  return out.Finish(program);
}

int AnswerVersion(std::string_view program) {
  StandardOutput out;
  // CALSHEET_VERSION has to be a string literal, since it is joined to the literals beside it at
  // compile time.
  out.Write(std::string(program) + " " CALSHEET_VERSION "\n");
  return out.Finish(program);
}

}  // namespace calsheet::options
