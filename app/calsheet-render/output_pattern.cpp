#include "app/calsheet-render/output_pattern.h"

#include "calendar/quoted.h"
#include "calendar/text_encoding.h"

namespace calsheet::render_tool {

std::variant<OutputPattern, std::string> OutputPattern::Read(std::string_view pattern) {
  if (pattern.empty()) return std::string("OUTPUT is empty");
  OutputPattern read;
  read.text_ = pattern;
  const auto literal = [&read]() -> std::string& {
    if (read.pieces_.empty() || read.pieces_.back().kind != Kind::Text) {
      read.pieces_.push_back({Kind::Text, {}});
    }
    return read.pieces_.back().text;
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      literal() += pattern[i];
      continue;
    }
    const char next = i + 1 < pattern.size() ? pattern[++i] : '\0';
    if (next == 'Y' || next == 'm') {
      read.pieces_.push_back({next == 'Y' ? Kind::Year : Kind::Month, {}});
      (next == 'Y' ? read.namesYear_ : read.namesMonth_) = true;
    } else if (next == '%') {
      literal() += '%';
    } else {
      return "OUTPUT " + Quoted(pattern) + " holds a % that is not %Y, %m or %%";
    }
  }
  return read;
}

std::string OutputPattern::Expand(std::u16string_view caption) const {
  const std::size_t slash = caption.find(u'/');
  const std::string year = Utf16ToUtf8(caption.substr(0, slash));
  const std::string month =
      slash == std::u16string_view::npos ? std::string() : Utf16ToUtf8(caption.substr(slash + 1));
  std::string path;
  path.reserve(text_.size() + 4);
  for (const Piece& piece : pieces_) {
    path += piece.kind == Kind::Year ? year : piece.kind == Kind::Month ? month : piece.text;
  }
  return path;
}

std::optional<std::string> OutputPattern::FixedFolder() const {
  // A "/" is never part of a placeholder, so the folder ends in the last piece of text with one.
  std::string folder;
  std::size_t end = pieces_.size();
  while (end > 0 && (pieces_[end - 1].kind != Kind::Text ||
                     pieces_[end - 1].text.find('/') == std::string::npos)) {
    --end;
  }
  for (std::size_t i = 0; i < end; ++i) {
    if (pieces_[i].kind != Kind::Text) return std::nullopt;
    folder += pieces_[i].text;
  }
  return folder.substr(0, folder.rfind('/') + 1);
}

}  // namespace calsheet::render_tool
