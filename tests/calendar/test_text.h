#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace calsheet::testing {

// Readable form of a UTF-16 text for failure messages; written here rather than through the
// library's own conversion, which is itself under test.
inline std::string Show(std::u16string_view text) {
  std::string out = "\"";
  for (char16_t unit : text) {
    if (unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'"') {
      out.push_back(static_cast<char>(unit));
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit));
      out += escape;
    }
  }
  if (text.size() > 80) out = out.substr(0, 80) + "...(" + std::to_string(text.size()) + " units)";
  return out + "\"";
}

inline std::u16string Repeat(char16_t unit, std::size_t count) {
  return std::u16string(count, unit);
}

}  // namespace calsheet::testing
