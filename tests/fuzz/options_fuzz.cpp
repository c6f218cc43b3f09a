// Any argument vector through the option readers of both programs: each answer is made without a
// crash or a leak, and a refusal, or a warning about an option taken, is one line with no raw
// control character. The input's NUL bytes separate the arguments.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/calsheet-render/options.h"
#include "app/calsheet/command_line.h"
#include "fuzz_input.h"
#include "tests/fuzz/fuzz_checks.h"

using namespace calsheet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    arguments.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }

  const command_line::Command window = command_line::Parse(arguments);
  if (const auto* error = std::get_if<options::UsageError>(&window)) {
    fuzz::Check(fuzz::IsCleanLine(options::UsageErrorLine("calsheet", error->message)));
  }

  const render_tool::Command render = render_tool::ParseArguments(arguments);
  if (const auto* error = std::get_if<options::UsageError>(&render)) {
    fuzz::Check(fuzz::IsCleanLine(options::UsageErrorLine("calsheet-render", error->message)));
  }
  if (const auto* request = std::get_if<render_tool::SheetRequest>(&render)) {
    for (const std::string& warning : request->warnings) fuzz::Check(fuzz::IsCleanLine(warning));
  }
  return 0;
}
