/*
 * Reads a published list, prints its findings with their line numbers on standard error, and
 * returns the list or the problem. An accepted list comes back without its findings, which have
 * been printed by then; a problem comes back whole.
 */
#include "app/options/official_list_file.h"

#include <cstdio>

#include "calendar/quoted.h"

namespace calsheet::options {

std::variant<std::shared_ptr<const law::OfficialList>, law::OfficialListProblem>
ReadOfficialListWithWarnings(std::string_view program, const std::string& path) {
  auto read = law::ReadOfficialListFile(path);
  auto* listed = std::get_if<law::OfficialListRead>(&read);
  const auto& findings =
      listed != nullptr ? listed->findings : std::get<law::OfficialListProblem>(read).findings;
  const std::string name(program);
  const std::string shownPath = Escaped(path);
  for (const law::OfficialListFinding& finding : findings) {
    std::fprintf(stderr, "%s: %s:%zu: %s\n", name.c_str(), shownPath.c_str(), finding.line,
                 finding.message.c_str());
  }
  // Moving out of `read` waits until here because findings refers into it.
  if (listed == nullptr) return std::move(std::get<law::OfficialListProblem>(read));
  return std::move(listed->list);
}

}  // namespace calsheet::options
