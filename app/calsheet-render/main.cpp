// calsheet-render: the month sheet of the calsheet window, drawn into PNG or BMP files without a
// display. QImage reads and writes files without an application object, so none is created.
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/calsheet-render/holiday_print.h"
#include "app/calsheet-render/options.h"
#include "app/calsheet-render/render_run.h"
#include "app/calsheet-render/stop_cleanup.h"
#include "app/calsheet-render/table_note.h"
#include "app/options/program_answer.h"
#include "app/options/standard_output.h"
#include "calendar/national_table.h"
#include "calendar/text_encoding.h"
#include "render/digit_font.h"

namespace {

using namespace calsheet;
using namespace calsheet::render_tool;

constexpr std::string_view Program = "calsheet-render";

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "calsheet-render: %s\n", message.c_str());
  return status;
}

void Note(std::optional<std::int32_t> tableNoteYear) {
  if (tableNoteYear) std::fprintf(stderr, "calsheet-render: %s\n", TableNote(*tableNoteYear).c_str());
}

// What the tool prints rather than draws; none for a sheet request.
std::optional<int> PrintAnswer(const Command& command) {
  if (const auto* error = std::get_if<UsageError>(&command)) {
    return options::AnswerUsageError(Program, *error);
  }
  if (std::holds_alternative<ShowHelp>(command)) return options::AnswerHelp(Program, UsageText());
  if (std::holds_alternative<ShowVersion>(command)) return options::AnswerVersion(Program);
  options::StandardOutput out;
  if (const auto* national = std::get_if<PrintNational>(&command)) {
    for (const HolidayEntry& entry : SortedNationalEntries(national->national)) {
      if (!out.Write(Utf16ToUtf8(entry) + "\n")) break;
    }
  } else if (const auto* holidays = std::get_if<PrintHolidays>(&command)) {
    const RunOutcome outcome = PrintHolidayDays(*holidays, out, CALSHEET_VERSION);
    if (outcome.exitStatus != ExitWritten) return Fail(outcome.exitStatus, outcome.message);
    const int status = out.Finish(Program);
    if (status == ExitWritten) Note(TableNoteYear(*holidays));
    return status;
  } else {
    return std::nullopt;
  }
  return out.Finish(Program);
}

}  // namespace

int main(int argc, char** argv) {
  // Image decoders complain through Qt's log (libpng's own messages among them); a failure is
  // reported by the tool's one line instead.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

  // The arguments stay bytes: a path reaches open() and rename() as it was given.
  const Command command = ParseArguments(argc, argv);
  if (const auto status = PrintAnswer(command)) return *status;

  const auto& request = std::get<SheetRequest>(command);
  for (const std::string& warning : request.warnings) {
    std::fprintf(stderr, "calsheet-render: warning: %s\n", warning.c_str());
  }
  InitDigitFont();
  CleanUpOnStop();
  const Date today = Today();
  const RunOutcome outcome = RenderSheets(request, today);
  if (outcome.exitStatus != ExitWritten) return Fail(outcome.exitStatus, outcome.message);
  Note(TableNoteYear(request, today));
  return ExitWritten;
}
