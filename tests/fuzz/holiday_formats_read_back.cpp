#include "tests/fuzz/holiday_formats_read_back.h"

#include <libical/ical.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <vector>

#include "calendar/text_encoding.h"

namespace calsheet::fuzz {
namespace {

using holiday_formats::DateText;
using holiday_formats::JoinedNames;
using holiday_formats::ListingFormat;

// A day as it comes back: the date, the names joined, the flag where the format has one.
struct ReadDay {
  std::string date;
  std::string names;
  std::optional<bool> national;
  std::optional<bool> announced;
  bool operator==(const ReadDay&) const = default;
};

std::string Written(ListingFormat format, std::span<const ListedHoliday> days,
                    const holiday_formats::ListingSource& source) {
  const auto writer = holiday_formats::MakeHolidayWriter(format, source);
  std::string bytes = writer->Begin();
  for (const ListedHoliday& day : days) bytes += writer->Record(day);
  return bytes + writer->End();
}

std::optional<std::vector<ReadDay>> ReadTsv(const std::string& bytes) {
  std::vector<ReadDay> days;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) return std::nullopt;
    const std::string line = bytes.substr(start, end - start);
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    days.push_back({line.substr(0, tab), line.substr(tab + 1), std::nullopt, std::nullopt});
    start = end + 1;
  }
  return days;
}

// RFC 4180 records of CRLF-ended lines.
std::optional<std::vector<std::vector<std::string>>> CsvRecords(const std::string& bytes) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '"') {
      for (++i;; ++i) {
        if (i >= bytes.size()) return std::nullopt;
        if (bytes[i] == '"') {
          if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          field += bytes[i];
        }
      }
    }
    while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') {
      if (bytes[i] == '"' || bytes[i] == '\n') return std::nullopt;
      field += bytes[i++];
    }
    if (i >= bytes.size()) return std::nullopt;
    record.push_back(std::move(field));
    field.clear();
    if (bytes[i] == ',') {
      ++i;
      continue;
    }
    if (bytes.compare(i, 2, "\r\n") != 0) return std::nullopt;
    i += 2;
    records.push_back(std::move(record));
    record.clear();
  }
  return records;
}

std::optional<std::vector<ReadDay>> ReadCsv(const std::string& bytes) {
  const auto records = CsvRecords(bytes);
  if (!records || records->empty()) return std::nullopt;
  const std::vector<std::string> header{"date", "names", "national", "announced"};
  if ((*records)[0] != header) return std::nullopt;
  const auto flag = [](const std::string& field) { return field == "true" || field == "false"; };
  std::vector<ReadDay> days;
  for (std::size_t i = 1; i < records->size(); ++i) {
    const std::vector<std::string>& r = (*records)[i];
    if (r.size() != 4 || !flag(r[2]) || !flag(r[3])) return std::nullopt;
    days.push_back({r[0], r[1], r[2] == "true", r[3] == "true"});
  }
  return days;
}

std::optional<std::vector<ReadDay>> ReadJson(const std::string& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
  std::vector<ReadDay> days;
  for (const QJsonValue& value : document.array()) {
    const QJsonObject record = value.toObject();
    if (record.size() != 4 || !record.value(u"national").isBool() ||
        !record.value(u"announced").isBool()) {
      return std::nullopt;
    }
    const QJsonArray array = record.value(u"names").toArray();
    std::string names;
    for (qsizetype i = 0; i < array.size(); ++i) {
      if (!array[i].isString()) return std::nullopt;
      if (i > 0) names += "; ";
      names += array[i].toString().toStdString();
    }
    days.push_back({record.value(u"date").toString().toStdString(), names,
                    record.value(u"national").toBool(), record.value(u"announced").toBool()});
  }
  return days;
}

// Seconds since 1970 of a UTC date-time as libical reads it, worked back from its fields.
std::optional<std::int64_t> SecondsOf(const icaltimetype& time) {
  using namespace std::chrono;
  if (time.is_date || !icaltime_is_utc(time)) return std::nullopt;
  const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                            day{static_cast<unsigned>(time.day)}};
  if (!date.ok()) return std::nullopt;
  return (sys_days{date} + hours{time.hour} + minutes{time.minute} + seconds{time.second})
      .time_since_epoch()
      .count();
}

std::optional<std::vector<ReadDay>> ReadIcs(const std::string& bytes,
                                            const holiday_formats::ListingSource& source) {
  const NationalTable table = source.table;
  icalcomponent* calendar = icalparser_parse_string(bytes.c_str());
  if (calendar == nullptr) return std::nullopt;
  std::vector<ReadDay> days;
  std::set<std::string> uids;
  bool good = icalcomponent_isa(calendar) == ICAL_VCALENDAR_COMPONENT;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       good && event != nullptr;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const char* summary = icalcomponent_get_summary(event);
    const char* uid = icalcomponent_get_uid(event);
    if (!start.is_date || uid == nullptr) {
      good = false;
      break;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", start.year, start.month, start.day);
    const std::string expectedUid = std::string(date, 4) + std::string(date + 5, 2) +
                                    std::string(date + 8, 2) + "-" +
                                    Utf16ToUtf8(NationalTableName(table)) + "@calsheet";
    good = uids.insert(uid).second && uid == expectedUid &&
           SecondsOf(icalcomponent_get_dtstamp(event)) == source.stampTime;
    // A value of blanks alone is read as no value at all.
    days.push_back({date, summary == nullptr ? "" : summary, std::nullopt, std::nullopt});
  }
  icalcomponent_free(calendar);
  if (!good) return std::nullopt;
  return days;
}

}  // namespace

bool ReadsBackTheSame(ListingFormat format, std::span<const ListedHoliday> days,
                      const holiday_formats::ListingSource& source) {
  const bool flagged = format == ListingFormat::Csv || format == ListingFormat::Json;
  std::vector<ReadDay> expected;
  for (const ListedHoliday& day : days) {
    std::string names = JoinedNames(day);
    // libical's parser drops the blanks at both ends of a value, which the writer keeps (and
    // python3-icalendar reads back).
    if (format == ListingFormat::Ics) {
      names.erase(0, std::min(names.find_first_not_of(' '), names.size()));
      names.erase(names.find_last_not_of(' ') + 1);
    }
    expected.push_back({DateText(day), std::move(names),
                        flagged ? std::optional<bool>(day.national) : std::nullopt,
                        flagged ? std::optional<bool>(day.announced) : std::nullopt});
  }
  const std::string bytes = Written(format, days, source);
  std::optional<std::vector<ReadDay>> read;
  switch (format) {
    case ListingFormat::Tsv:
      read = ReadTsv(bytes);
      break;
    case ListingFormat::Csv:
      read = ReadCsv(bytes);
      break;
    case ListingFormat::Json:
      read = ReadJson(bytes);
      break;
    case ListingFormat::Ics:
      read = ReadIcs(bytes, source);
      break;
  }
  return read && *read == expected;
}

}  // namespace calsheet::fuzz
