#pragma once

#include <QString>

namespace calsheet {

// Whether a dropped file is text as a holidays file is read (UTF-8 or Shift_JIS, as
// calsheet-render --holidays reads it), so that the window takes the drop and answers it as Ctrl+O
// does: loaded, asked about, or refused with a message. False for any other file, which the drag
// refuses.
bool IsHolidaysText(const QString& path);

// Whether a dropped file is the government's published list of national holidays, by its header
// line or, saved again without it, by every line being Y/M/D,NAME.
bool IsOfficialList(const QString& path);

}  // namespace calsheet
