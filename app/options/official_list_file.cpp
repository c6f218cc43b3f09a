#include "app/options/official_list_file.h"

#include <cstdio>

#include "calendar/quoted.h"

namespace calsheet::options {

std::optional<OfficialListChoice> RememberedOfficialList(std::string_view program,
                                                         const Settings& settings,
                                                         NationalTable national) {
  if (!settings.officialList) return std::nullopt;
  if (national != NationalTable::Law) {
    std::fprintf(stderr, "%s: %s:%zu: official-list applies only with national = law\n",
                 std::string(program).c_str(), SettingsFileName.data(),
                 settings.officialList->line);
    return std::nullopt;
  }
  return OfficialListChoice{settings.officialList->path, settings.officialList->line};
}

std::variant<std::shared_ptr<const law::OfficialList>, law::OfficialListProblem>
ReadOfficialListWithWarnings(std::string_view program, const OfficialListChoice& choice) {
  auto read = law::ReadOfficialListFile(choice.path);
  auto* listed = std::get_if<law::OfficialListRead>(&read);
  const auto& findings =
      listed != nullptr ? listed->findings : std::get<law::OfficialListProblem>(read).findings;
  const std::string name(program);
  const std::string shownPath = Escaped(choice.path);
  for (const law::OfficialListFinding& finding : findings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), shownPath.c_str(), finding.line,
                 finding.message.c_str());
  }
  if (listed != nullptr) return std::move(listed->list);
  auto& problem = std::get<law::OfficialListProblem>(read);
  if (choice.settingsLine == 0) return std::move(problem);
  std::fprintf(stderr, "%s: %s:%zu: %s; the built-in law is used\n", name.c_str(),
               SettingsFileName.data(), choice.settingsLine, problem.message.c_str());
  return std::shared_ptr<const law::OfficialList>();
}

}  // namespace calsheet::options
