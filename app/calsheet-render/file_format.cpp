/*
 * Works from the one table of formats in three directions: the ending of a file name to a format,
 * a format to its encoding, and all rows to a list for messages, so a new row reaches all three.
 */
#include "app/calsheet-render/file_format.h"

#include <algorithm>

namespace calsheet::render_tool {
namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view lowerSuffix) {
  if (text.size() < lowerSuffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - lowerSuffix.size());
  return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(), [](char a, char b) {
    // Only `text` is folded, and only A to Z, so the suffix must already be in lower case: "A.PNG"
    // ends in ".png".
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

std::optional<FileFormat> FileFormatOfName(std::string_view name) {
  for (const FileFormatRow& row : FileFormats) {
    if (EndsWithIgnoringCase(name, row.extension)) return row.format;
  }
  return std::nullopt;
}

SheetEncoding EncodingOf(FileFormat format) {
  const auto* row = std::ranges::find(FileFormats, format, &FileFormatRow::format);
  return row->encoding;  // every format has its row
}

std::string FileExtensionsText() {
  std::string text;
  for (std::size_t i = 0; i < FileFormats.size(); ++i) {
    if (i > 0) text += i + 1 == FileFormats.size() ? " or " : ", ";
    text += FileFormats[i].extension;
  }
  return text;
}

}  // namespace calsheet::render_tool
