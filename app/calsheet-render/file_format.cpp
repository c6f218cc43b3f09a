#include "app/calsheet-render/file_format.h"

#include <algorithm>

#include "calendar/text_encoding.h"

namespace calsheet::render_tool {
namespace {

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view lowerSuffix) {
  if (text.size() < lowerSuffix.size()) return false;
  const std::u16string_view tail = text.substr(text.size() - lowerSuffix.size());
  return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(), [](char16_t a, char16_t b) {
    return (a >= u'A' && a <= u'Z' ? static_cast<char16_t>(a - u'A' + u'a') : a) == b;
  });
}

}  // namespace

std::optional<FileFormat> FileFormatOfName(std::u16string_view name) {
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
    text += Utf16ToUtf8(FileFormats[i].extension);
  }
  return text;
}

}  // namespace calsheet::render_tool
