// calsheet-render: the month sheet of the calsheet window, drawn into PNG or BMP files without a
// display. QImage reads and writes files without an application object, so none is created.
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/calsheet-render/holiday_print.h"
#include "app/calsheet-render/options.h"
#include "app/calsheet-render/render_run.h"
#include "calendar/national_table.h"
#include "calendar/text_encoding.h"
#include "render/digit_font.h"

namespace {

using namespace calsheet;
using namespace calsheet::render_tool;

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "calsheet-render: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Image decoders complain through Qt's log (libpng's own messages among them); a failure is
  // reported by the tool's one line instead.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToUtf16(argv[i]));

  const Command command = ParseArguments(arguments);
  if (const auto* error = std::get_if<UsageError>(&command)) {
    return Fail(ExitBadInput, error->message + " (see calsheet-render --help)");
  }
  if (std::holds_alternative<ShowHelp>(command)) {
    std::fputs(UsageText().c_str(), stdout);
    return std::fflush(stdout) == 0 ? ExitWritten : ExitWriteFailed;
  }
  if (std::holds_alternative<ShowVersion>(command)) {
    std::printf("calsheet-render %s\n", CALSHEET_VERSION);
    return std::fflush(stdout) == 0 ? ExitWritten : ExitWriteFailed;
  }
  if (const auto* print = std::get_if<PrintNational>(&command)) {
    for (const HolidayEntry& entry : SortedNationalEntries(print->national)) {
      std::printf("%s\n", Utf16ToUtf8(entry).c_str());
    }
    return std::fflush(stdout) == 0 ? ExitWritten : ExitWriteFailed;
  }

  if (const auto* print = std::get_if<PrintHolidays>(&command)) {
    const RunOutcome outcome = PrintHolidayDays(*print, stdout, CALSHEET_VERSION);
    if (outcome.exitStatus != ExitWritten) return Fail(outcome.exitStatus, outcome.message);
    return ExitWritten;
  }

  InitDigitFont();
  const RunOutcome outcome = RenderSheets(std::get<SheetRequest>(command), Today());
  if (outcome.exitStatus != ExitWritten) return Fail(outcome.exitStatus, outcome.message);
  return ExitWritten;
}
