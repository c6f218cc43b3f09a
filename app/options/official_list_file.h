#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/options/settings_file.h"
#include "calendar/national_table.h"
#include "calendar/official_list.h"

namespace calsheet::options {

// Where a run's published list of national holidays comes from.
struct OfficialListChoice {
  std::string path;              // the bytes given
  std::size_t settingsLine = 0;  // the settings file's line that names it; 0: the command line
  bool operator==(const OfficialListChoice&) const = default;
};

// The list the settings file names, for a run whose command line names none: under the law
// only; under the table the key is named on stderr as one that does not apply, and left out.
std::optional<OfficialListChoice> RememberedOfficialList(std::string_view program,
                                                         const Settings& settings,
                                                         NationalTable national);

// A published list read as both programs read it: each line left out is named on stderr
// ("PROGRAM: PATH:LINE: ..."), also those of a list that is refused, and the program goes on
// with the rest. A list the settings file names that cannot be used is named too, and the run
// goes on with the law's own days (no list, no problem); only one named on the command line is
// a problem.
std::variant<std::shared_ptr<const law::OfficialList>, law::OfficialListProblem>
ReadOfficialListWithWarnings(std::string_view program, const OfficialListChoice& choice);

}  // namespace calsheet::options
