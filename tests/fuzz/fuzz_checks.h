#pragma once

#include <string_view>

namespace calsheet::fuzz {

// Whether a message stays one line and shows no raw control character: no C0, DEL, or C1
// (U+0080..U+009F, which UTF-8 writes as C2 80..C2 9F).
inline bool IsCleanLine(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) {
      return false;
    }
  }
  return true;
}

}  // namespace calsheet::fuzz
