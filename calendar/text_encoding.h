#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calsheet {

// Invalid UTF-8 sequences become U+FFFD; nothing is rejected.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Shift_JIS as Windows writes it (iconv's CP932: 0x5C is the backslash, the NEC and IBM rows are
// known); none when some sequence is not CP932.
std::optional<std::u16string> Cp932ToUtf16(std::string_view bytes);

}  // namespace calsheet
