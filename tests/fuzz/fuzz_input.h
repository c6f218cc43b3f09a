#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/text_encoding.h"

namespace calsheet::fuzz {

// Reads the fuzzer's bytes as UTF-8 (invalid sequences included), so seeds stay readable files.
inline std::u16string Text(const std::uint8_t* data, std::size_t size) {
  return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
}

// Splits at line feeds; a text box or list entry per line.
inline std::vector<std::u16string> Lines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Aborts, so that the fuzzer reports the input, when an invariant does not hold.
inline void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace calsheet::fuzz
