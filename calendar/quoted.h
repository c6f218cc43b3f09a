#pragma once

#include <string>
#include <string_view>

namespace calsheet {

// A path or an option value as a message shows it, so that the message stays one line and says
// which bytes were given: UTF-8 as it stands, every byte that is not part of UTF-8 and every
// control character (C0, DEL and C1) as \xNN, the bytes of a C1 character each so.
std::string Escaped(std::string_view bytes);

// Escaped, in double quotes: "caf\xE9.txt".
std::string Quoted(std::string_view bytes);

}  // namespace calsheet
