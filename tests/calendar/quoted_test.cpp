#include "calendar/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace calsheet {
namespace {

TEST(Quoted, UnreadableBytesAndControlsShowAsEscapes) {
  struct Case {
    std::string bytes;
    const char* shown;
  };
  const Case cases[] = {
      {"plain name.png", "\"plain name.png\""},
      {"", "\"\""},
      {"caf\xE9.txt", "\"caf\\xE9.txt\""},               // Latin-1
      {"a\nb\rc\td", "\"a\\x0Ab\\x0Dc\\x09d\""},         // C0 controls
      {std::string("x\0y", 3), "\"x\\x00y\""},           // a NUL inside
      {"del\x7F", "\"del\\x7F\""},                       // DEL
      {"next\xC2\x85line", "\"next\\xC2\\x85line\""},    // C1 NEL, its two bytes
      {"\xC2\xA0\xC3\xA9", "\"\xC2\xA0\xC3\xA9\""},      // NBSP and é stay
      {"祝日/%Y.png", "\"祝日/%Y.png\""},                // UTF-8 stays
      {"\xF0\x9F\x8E\x8C", "\"\xF0\x9F\x8E\x8C\""},      // four bytes stay
      {"\xC0\xAF", "\"\\xC0\\xAF\""},                    // overlong
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},           // a surrogate
      {"\xE6\x97", "\"\\xE6\\x97\""},                    // cut short at the end
      {"\xE6\x97x", "\"\\xE6\\x97x\""},                  // cut short before ASCII
      {"\xF4\x90\x80\x80", "\"\\xF4\\x90\\x80\\x80\""},  // above U+10FFFF
      {"a\"b\\c", "\"a\"b\\c\""},                        // quotes and backslashes as given
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quoted(c.bytes), c.shown);
  }
}

}  // namespace
}  // namespace calsheet
