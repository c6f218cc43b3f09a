#include "app/calsheet-render/sheet_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/calsheet-render/stop_cleanup.h"
#include "calendar/quoted.h"

namespace calsheet::render_tool {
namespace {

constexpr int Attempts = 100;

std::string Failure(std::string_view path, int error) {
  return "cannot write " + Quoted(path) + ": " + std::strerror(error);
}

std::string FolderFailure(std::string_view folder, int error) {
  // The folder as the user would name it: without the slash that ends it, "." for the current.
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  if (folder.empty()) folder = ".";
  return "cannot write into folder " + Quoted(folder) + ": " + std::strerror(error);
}

bool WriteAll(int descriptor, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void AppendNumber(std::string& text, std::size_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

// The names in a folder that are folders, or links to folders, which no sheet may replace: a file
// renamed onto a folder fails, and finding out before the first rename keeps a run from stopping
// half-committed. Listing the folder once costs less than looking up every target. Closes the
// descriptor.
bool ListFolders(int descriptor, std::unordered_set<std::string>& folders) {
  DIR* listing = ::fdopendir(descriptor);
  if (listing == nullptr) {
    ::close(descriptor);
    return false;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool folder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      folder =
          ::fstatat(::dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    }
    if (folder) folders.emplace(name);
  }
  ::closedir(listing);
  return true;
}

}  // namespace

StagedFiles::StagedFiles() : process_(::getpid()) {}

StagedFiles::~StagedFiles() {
  for (std::size_t i = committed_; i < files_.size(); ++i) {
    RemoveTemporary(TemporaryPath(files_[i], i).c_str());
  }
}

void StagedFiles::Reserve(std::size_t count) {
  files_.reserve(count);
  names_.reserve(count * 16);
}

std::optional<std::string> StagedFiles::CheckFolder(std::string_view folder) {
  std::uint32_t index = 0;
  std::string failure;
  return FindFolder(folder, index, failure) == FolderLookup::Failed
             ? std::optional<std::string>(std::move(failure))
             : std::nullopt;
}

StagedFiles::FolderLookup StagedFiles::FindFolder(std::string_view path, std::uint32_t& index,
                                                  std::string& failure) {
  if (lastFolder_ != UINT32_MAX && folders_[lastFolder_].path == path) {
    index = lastFolder_;
    return FolderLookup::Found;
  }
  if (const auto known = folderIndex_.find(std::string(path)); known != folderIndex_.end()) {
    index = lastFolder_ = known->second;
    return FolderLookup::Found;
  }

  const std::string opened = path.empty() ? "." : std::string(path);
  Folder folder;
  folder.path = path;
  int descriptor = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 && errno == EACCES) {
    // A folder that may be written but not read: its targets are then looked up one by one.
    descriptor = ::open(opened.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  } else if (descriptor >= 0) {
    folder.listed = true;
  }
  if (descriptor < 0) {
    if (errno == ENOTDIR) return FolderLookup::NotAFolder;
    failure = FolderFailure(path, errno);
    return FolderLookup::Failed;
  }
  if (::faccessat(descriptor, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    failure = FolderFailure(path, errno);
    ::close(descriptor);
    return FolderLookup::Failed;
  }
  if (folder.listed) {
    folder.listed = ListFolders(descriptor, folder.folders);
  } else {
    ::close(descriptor);
  }
  index = lastFolder_ = static_cast<std::uint32_t>(folders_.size());
  folderIndex_.emplace(folder.path, index);
  folders_.push_back(std::move(folder));
  return FolderLookup::Found;
}

std::string_view StagedFiles::NameOf(const File& file) const {
  return std::string_view(names_).substr(file.nameAt, file.nameSize);
}

const std::string& StagedFiles::TargetPath(const File& file) {
  targetPath_ = folders_[file.folder].path;
  targetPath_ += NameOf(file);
  return targetPath_;
}

// A name in the target's own folder, so that the rename never crosses file systems; hidden, so
// that it does not show up as a picture while it is being written.
const std::string& StagedFiles::TemporaryPath(const File& file, std::size_t index) {
  temporaryPath_ = folders_[file.folder].path;
  temporaryPath_ += '.';
  temporaryPath_ += NameOf(file);
  temporaryPath_ += '.';
  AppendNumber(temporaryPath_, static_cast<std::size_t>(process_));
  temporaryPath_ += '-';
  AppendNumber(temporaryPath_, index);
  temporaryPath_ += '-';
  AppendNumber(temporaryPath_, file.attempt);
  temporaryPath_ += ".tmp";
  return temporaryPath_;
}

std::optional<std::string> StagedFiles::Stage(std::string_view target,
                                              std::span<const std::uint8_t> bytes) {
  const std::size_t slash = target.rfind('/');
  const std::size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
  File file{0, static_cast<std::uint32_t>(names_.size()),
            static_cast<std::uint32_t>(target.size() - nameAt), 0};
  std::string failure;
  switch (FindFolder(target.substr(0, nameAt), file.folder, failure)) {
    case FolderLookup::Found:
      break;
    case FolderLookup::NotAFolder:
      return Failure(target, ENOTDIR);
    case FolderLookup::Failed:
      return failure;
  }
  const std::string_view name = target.substr(nameAt);
  const Folder& folder = folders_[file.folder];
  if (folder.listed) {
    if (!folder.folders.empty() && folder.folders.contains(std::string(name))) {
      return Failure(target, EISDIR);
    }
  } else {
    struct stat status {};
    if (::stat(std::string(target).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      return Failure(target, EISDIR);
    }
  }

  names_ += name;
  const std::size_t index = files_.size();
  int descriptor = -1;
  for (;; ++file.attempt) {
    // 0666 and the umask give the file the permissions of any other new file.
    descriptor = OpenTemporary(TemporaryPath(file, index).c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) break;
    if (errno != EEXIST || file.attempt == Attempts) {
      names_.resize(file.nameAt);
      return Failure(target, errno);
    }
  }
  const bool written = WriteAll(descriptor, bytes.data(), bytes.size());
  const int writeError = errno;
  // A full disk may show only when the data is flushed at close.
  if (::close(descriptor) != 0 || !written) {
    const int error = written ? errno : writeError;
    RemoveTemporary(temporaryPath_.c_str());
    names_.resize(file.nameAt);
    return Failure(target, error);
  }
  files_.push_back(file);
  return std::nullopt;
}

std::optional<std::string> StagedFiles::Commit() {
  for (; committed_ < files_.size(); ++committed_) {
    const File& file = files_[committed_];
    TemporaryPath(file, committed_);
    if (RenameTemporary(temporaryPath_.c_str(), TargetPath(file).c_str()) != 0) {
      return Failure(targetPath_, errno);
    }
  }
  return std::nullopt;
}

}  // namespace calsheet::render_tool
