#include "ui/sheet_description.h"

#include <cstdint>
#include <utility>

#include "calendar/date_text.h"
#include "calendar/holiday_listing.h"

namespace calsheet {
namespace {

std::u16string Number(std::int32_t value) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  return text;
}

std::int32_t Digits(std::u16string_view text) {
  std::int32_t value = 0;
  for (const char16_t digit : text) value = value * 10 + (digit - u'0');
  return value;
}

// The days of the month that fall on this weekday (0 = Sunday), joined by ", ".
std::u16string DaysOnWeekday(const MonthFrame& frame, unsigned weekday) {
  std::u16string days;
  for (std::int32_t day = 1; day <= frame.length; ++day) {
    if ((frame.firstWeekday.c_encoding() + static_cast<unsigned>(day) + 6U) % 7U != weekday) {
      continue;
    }
    if (!days.empty()) days += u", ";
    days += Number(day);
  }
  return days;
}

}  // namespace

std::u16string SheetDescription(std::u16string_view caption, std::span<const HolidayEntry> entries,
                                NationalTable table, bool saturdayRed,
                                std::shared_ptr<const law::OfficialList> officialList) {
  const std::int32_t year = Digits(caption.substr(0, 4));
  const std::int32_t month = Digits(caption.substr(5, 2));

  std::u16string holidays;
  ForEachListedHolidayOfMonth(
      entries, table, year, month,
      [&](const ListedHoliday& day) {
        holidays += holidays.empty() ? u" " : u", ";
        holidays += Number(day.day);
        for (std::size_t index = 0; index < day.names.size(); ++index) {
          holidays += index == 0 ? u" " : u" / ";
          holidays += day.names[index];
        }
        return true;
      },
      HolidayNames::Law, std::move(officialList));

  const MonthFrame frame = MonthFrameOf(year, month);
  std::u16string text(caption);
  text += holidays.empty() ? u": no holidays" : u": holidays" + holidays;
  text += u"; Sundays " + DaysOnWeekday(frame, 0);
  if (saturdayRed) text += u"; Saturdays " + DaysOnWeekday(frame, 6);
  return text;
}

}  // namespace calsheet
