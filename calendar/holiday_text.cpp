#include "calendar/holiday_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "calendar/text_encoding.h"

namespace calsheet {

std::optional<std::string> EncodingNotice(HolidaysEncoding encoding) {
  if (encoding == HolidaysEncoding::ShiftJis) return "read as Shift_JIS (CP932)";
  return std::nullopt;
}

std::variant<HolidayLines, HolidaysProblem> ParseHolidays(std::string_view bytes) {
  const bool markedUtf8 = bytes.starts_with("\xEF\xBB\xBF");
  if (markedUtf8) bytes.remove_prefix(3);
  HolidayLines lines;
  std::u16string text = Utf8ToUtf16(bytes);
  // The conversion replaces what is not UTF-8, so a text that does not come back unchanged
  // held something else.
  if (Utf16ToUtf8(text) != bytes) {
    std::optional<std::u16string> shiftJis;
    if (!markedUtf8) shiftJis = Cp932ToUtf16(bytes);
    if (!shiftJis) return HolidaysProblem{"is neither UTF-8 nor Shift_JIS (CP932) text"};
    text = std::move(*shiftJis);
    lines.encoding = HolidaysEncoding::ShiftJis;
  }
  // No byte of a Shift_JIS character after its first is below 0x40, so line ends are found in
  // the decoded text alike.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line(text.data() + start, end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    lines.entries.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

bool IsBlankLine(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char16_t character) { return character == u' ' || character == u'\t'; });
}

namespace {

constexpr char16_t ByteOrderMark = u'\uFEFF';

std::optional<const char*> NotALine(std::u16string_view entry, std::string_view utf8, bool first) {
  if (entry.find(u'\n') != std::u16string_view::npos) return "holds a line break";
  if (entry.ends_with(u'\r')) return "ends in a carriage return";
  if (first && entry.starts_with(ByteOrderMark)) return "begins with a byte-order mark";
  if (Utf8ToUtf16(utf8) != entry) return "holds an unpaired surrogate";
  return std::nullopt;
}

}  // namespace

std::variant<std::string, HolidaysProblem> HolidaysFileText(std::span<const HolidayEntry> entries) {
  std::string text;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const std::string line = Utf16ToUtf8(entries[index]);
    if (const auto problem = NotALine(entries[index], line, index == 0)) {
      return HolidaysProblem{"entry " + std::to_string(index + 1) + " " + *problem};
    }
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace calsheet
