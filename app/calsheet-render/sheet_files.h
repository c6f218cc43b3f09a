#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace calsheet::render_tool {

// Files written beside their targets under temporary names, then renamed onto them, so that no
// target ever holds part of a file. Whatever is staged and not committed is removed on
// destruction. One thread stages the files, one after another in sheet order, and commits them:
// threads that make files in one folder at once only queue for its lock.
class StagedFiles {
 public:
  StagedFiles();
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Room for `count` files, so that staging them allocates only for their names.
  void Reserve(std::size_t count);
  // Checks that new files can be made in `folder` ("" for the current one, else ending in "/"),
  // as staging does once for every folder it meets: a folder that is missing or not writable is
  // a one-line message that names it. One that is a file is left for Stage to report with the
  // target, as the target is what cannot be written.
  std::optional<std::string> CheckFolder(std::string_view folder);
  // Writes the temporary file of the next target. Returns a one-line message on failure.
  std::optional<std::string> Stage(std::string_view target, std::span<const std::uint8_t> bytes);
  // Renames the staged files onto their targets in order, stopping at the first failure.
  std::optional<std::string> Commit();
  std::size_t CommittedCount() const { return committed_; }

 private:
  struct Folder {
    std::string path;  // as written, "" or ending in "/"
    bool listed = false;
    std::unordered_set<std::string> folders;  // the names of its folders, when it was listed
  };
  struct File {
    std::uint32_t folder;
    std::uint32_t nameAt;  // in names_
    std::uint32_t nameSize;
    std::uint32_t attempt;
  };
  enum class FolderLookup { Found, NotAFolder, Failed };

  FolderLookup FindFolder(std::string_view path, std::uint32_t& index, std::string& failure);
  std::string_view NameOf(const File& file) const;
  // The paths of a file's target and temporary file, in reused buffers.
  const std::string& TargetPath(const File& file);
  const std::string& TemporaryPath(const File& file, std::size_t index);

  std::vector<Folder> folders_;
  std::unordered_map<std::string, std::uint32_t> folderIndex_;
  std::uint32_t lastFolder_ = UINT32_MAX;
  std::vector<File> files_;
  std::string names_;  // every target's name in its folder, one after another
  std::size_t committed_ = 0;
  long process_;  // in the temporary names, so that runs side by side never meet
  std::string targetPath_;
  std::string temporaryPath_;
};

}  // namespace calsheet::render_tool
