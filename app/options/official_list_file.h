#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/official_list.h"

namespace calsheet::options {

// A published list named on the command line, read as both programs read it: each line left out
// is named on stderr ("PROGRAM: PATH:LINE: ..."), also those of a list that is refused, and the
// program goes on with the rest.
std::variant<std::shared_ptr<const law::OfficialList>, law::OfficialListProblem>
ReadOfficialListWithWarnings(std::string_view program, const std::string& path);

}  // namespace calsheet::options
