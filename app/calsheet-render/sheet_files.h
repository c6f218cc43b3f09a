#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace calsheet::render_tool {

// Files written beside their targets under temporary names, then renamed onto them, so that no
// target ever holds part of a file. Whatever is staged and not committed is removed on
// destruction.
class StagedFiles {
 public:
  explicit StagedFiles(std::size_t count) : slots_(count) {}
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Writes the temporary file of slot `index`; threads may stage different slots at once.
  // Returns a one-line message on failure.
  std::optional<std::string> Stage(std::size_t index, const std::string& target,
                                   const QByteArray& bytes);
  // Renames the staged files onto their targets in slot order, stopping at the first failure.
  std::optional<std::string> Commit();
  std::size_t CommittedCount() const { return committed_; }

 private:
  struct Slot {
    std::string target;
    std::string temporary;  // empty when nothing is staged
  };
  std::vector<Slot> slots_;
  std::size_t committed_ = 0;
};

}  // namespace calsheet::render_tool
