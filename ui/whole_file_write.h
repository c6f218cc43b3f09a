#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace calsheet {

// Writes `bytes` beside `path` and renames them over it, so that a failure leaves the old file
// whole. The reason when it failed.
std::optional<QString> WriteWholeFile(const QString& path, std::string_view bytes);

}  // namespace calsheet
