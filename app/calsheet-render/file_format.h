#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "image/sheet_encoding.h"

// The files the tool writes: a format, the extension that asks for it and how its sheets are
// encoded, in one row each.
namespace calsheet::render_tool {

enum class FileFormat { Png, Bmp };

struct FileFormatRow {
  FileFormat format;
  std::string_view extension;  // lower case, with its dot
  SheetEncoding encoding;
};

inline constexpr std::array FileFormats{
    FileFormatRow{FileFormat::Png, ".png", SheetEncoding::FilePng},
    FileFormatRow{FileFormat::Bmp, ".bmp", SheetEncoding::Bmp},
};

// The format whose extension ends `name`, in any case; none for another ending.
std::optional<FileFormat> FileFormatOfName(std::string_view name);

SheetEncoding EncodingOf(FileFormat format);

// The extensions for a message: ".png or .bmp".
std::string FileExtensionsText();

}  // namespace calsheet::render_tool
