/*
 * Builds calendar text with libical without holding the whole calendar: Begin serializes a
 * calendar with no events and cuts off its closing line, Record serializes one event on its own,
 * and End gives the line that was put aside. Begin must therefore run before End, whose text is
 * empty until then. Both the calendar's description and the events draw on the one source_ given
 * at construction. Dates and the stamp reach libical as digits, not through its own time
 * conversions.
 */
#include "app/holiday_formats/ics_writer.h"

#include <libical/ical.h>

#include <chrono>
#include <cstdio>

#include "calendar/text_encoding.h"

namespace calsheet::holiday_formats {
namespace {

// Freeing a component also frees the properties added to it, so a property must not be freed on
// its own once it has been added.
struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::string Serialized(icalcomponent* component) {
  // The _r form hands over a buffer that the caller owns, so the text is copied before the buffer
  // is freed. A null result becomes an empty string, as a std::string cannot be built from null.
  char* text = icalcomponent_as_ical_string_r(component);
  std::string serialized = text == nullptr ? std::string() : std::string(text);
  icalmemory_free_buffer(text);
  return serialized;
}

// A DATE value read by libical from its digits: a date made from an icaltimetype past the year
// 3000 is written as 00000000T000000, while this way every year to 9999 is kept.
icalproperty* DateProperty(icalproperty_kind kind, const std::chrono::year_month_day& date) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d%02u%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  icalproperty* property = icalproperty_new(kind);
  // The property takes over the value, and later the component takes over the property, so nothing
  // is freed here.
  icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, digits));
  return property;
}

// DTSTAMP from its digits too: icaltime_from_timet_with_zone gives 00000000T000000 from the year
// 3001 on.
icalproperty* StampProperty(std::int64_t secondsSince1970) {
  using namespace std::chrono;
  const sys_seconds stamp{seconds{secondsSince1970}};
  // floor goes to the earlier day even before 1970, so the time left over is never negative: -1
  // gives the day before 1970-01-01 and 23:59:59, written 19691231T235959Z.
  const sys_days day = floor<days>(stamp);
  const year_month_day date{day};
  const hh_mm_ss time{stamp - day};
  char digits[24];
  std::snprintf(digits, sizeof digits, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  icalproperty* property = icalproperty_new(ICAL_DTSTAMP_PROPERTY);
  icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATETIME_VALUE, digits));
  return property;
}

}  // namespace

std::string EventUid(const ListedHoliday& day, NationalTable table) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", day.year, day.month, day.day);
  return std::string(date) + "-" + Utf16ToUtf8(NationalTableName(table)) + "@calsheet";
}

std::string CalendarName(const ListingSource& source) {
  std::string years = std::to_string(source.first);
  if (source.last != source.first) years += "-" + std::to_string(source.last);
  return "calsheet holidays: " + Utf16ToUtf8(NationalTableName(source.table)) + " " + years;
}

std::string IcsWriter::Begin() {
  const Component calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  // libical copies the strings it is given, so this one and the name below need to last only until
  // their calls return.
  const std::string prodid = "-//calsheet//calsheet-render " + source_.version + "//EN";
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.c_str()));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const std::string name = CalendarName(source_);
  // NAME is the standard's; calendar programs older than it read X-WR-CALNAME.
  icalcomponent_add_property(calendar.get(), icalproperty_new_name(name.c_str()));
  // A property of the X kind is made with its value alone; its name has to be set separately.
  icalproperty* calname = icalproperty_new_x(name.c_str());
  icalproperty_set_x_name(calname, "X-WR-CALNAME");
  icalcomponent_add_property(calendar.get(), calname);
  // The empty calendar's text ends with its own END line, kept back until the events are out.
  std::string text = Serialized(calendar.get());
  // end_ is set only when this line has really been cut from the text, so the calendar's end is
  // not written twice.
  const std::string_view endLine = "END:VCALENDAR\r\n";
  if (text.ends_with(endLine)) {
    end_ = endLine;
    text.resize(text.size() - endLine.size());
  }
  return text;
}

std::string IcsWriter::Record(const ListedHoliday& day) {
  using namespace std::chrono;
  const year_month_day date{year{day.year}, month{static_cast<unsigned>(day.month)},
                            std::chrono::day{static_cast<unsigned>(day.day)}};
  // Counting in sys_days carries over the ends of months and years: 2026-12-31 gives 2027-01-01.
  // The following day is needed because DTEND is exclusive: an event on the 22nd alone ends on the
  // 23rd.
  const year_month_day next{sys_days{date} + days{1}};

  const Component event(icalcomponent_new_vevent());
  const std::string uid = EventUid(day, source_.table);
  icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
  // Each event gets the source's stamp instead of the clock's time, so the same source and days
  // give the same bytes.
  icalcomponent_add_property(event.get(), StampProperty(source_.stampTime));
  icalcomponent_add_property(event.get(), DateProperty(ICAL_DTSTART_PROPERTY, date));
  // A date of five digits cannot be written: the last day of 9999 lasts a day by its duration.
  if (next.year() <= year{9999}) {
    icalcomponent_add_property(event.get(), DateProperty(ICAL_DTEND_PROPERTY, next));
  } else {
    // The 86400 seconds become a duration of one day, P1D; an event that starts on a DATE may last
    // only whole days or weeks.
    icalcomponent_add_property(event.get(),
                               icalproperty_new_duration(icaldurationtype_from_int(24 * 60 * 60)));
  }
  const std::string summary = JoinedNames(day);
  icalcomponent_add_property(event.get(), icalproperty_new_summary(summary.c_str()));
  // A transparent event does not mark its day as busy in the user's calendar.
  icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return Serialized(event.get());
}

std::string IcsWriter::End() {
  return end_;
}

}  // namespace calsheet::holiday_formats
