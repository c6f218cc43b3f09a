#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// OUTPUT, the name of the files a run writes, read once: its bytes as given, with %Y and %m for a
// sheet's year and month and %% for a percent sign.
namespace calsheet::render_tool {

class OutputPattern {
 public:
  OutputPattern() = default;

  // The pattern, or a one-line message on what is wrong with it: empty, or a % that is none of
  // the three.
  static std::variant<OutputPattern, std::string> Read(std::string_view pattern);

  // As given.
  const std::string& Text() const { return text_; }
  bool NamesYearAndMonth() const { return namesYear_ && namesMonth_; }

  // The path of the sheet whose caption is "yyyy/mm".
  std::string Expand(std::u16string_view caption) const;

  // The folder part of every path, up to and including the last "/" ("" for the current folder),
  // when the pattern's folder part holds neither %Y nor %m.
  std::optional<std::string> FixedFolder() const;

 private:
  enum class Kind { Text, Year, Month };
  struct Piece {
    Kind kind;
    std::string text;  // for Kind::Text, with %% read as %
  };

  std::string text_;
  std::vector<Piece> pieces_;
  bool namesYear_ = false;
  bool namesMonth_ = false;
};

}  // namespace calsheet::render_tool
