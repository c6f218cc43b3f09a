#pragma once

#include <string>
#include <string_view>

namespace calsheet {

// Invalid UTF-8 sequences become U+FFFD; nothing is rejected.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace calsheet
