#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "app/calsheet-render/options.h"
#include "render/sheet_canvas.h"

namespace calsheet::render_tool {

// The file contents of one sheet: PNG, or BMP with 24 bits per pixel and no compression. Empty
// when the encoder failed.
QByteArray EncodeSheet(const SheetCanvas& canvas, FileFormat format);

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
