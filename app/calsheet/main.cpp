#include <QApplication>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "app/calsheet/application_start.h"
#include "app/calsheet/command_line.h"
#include "app/calsheet/window_process.h"
#include "app/options/exit_status.h"
#include "app/options/holidays_file.h"
#include "app/options/official_list_file.h"
#include "ui/clipboard_keeper.h"
#include "ui/form1.h"
#include "ui/holidays_findings_box.h"

int main(int argc, char* argv[]) {
  // Answered before the application object exists, so that no display is needed.
  const auto command = calsheet::command_line::Parse(argc, argv);
  if (const auto status = calsheet::command_line::AnswerWithoutWindow(command)) return *status;
  const auto& window = std::get<calsheet::command_line::OpenWindow>(command);

  // Read by calsheet-render's own reader, with its warnings, before any display is needed.
  std::optional<calsheet::HolidaysFile> holidays;
  if (const auto& path = window.holidaysPath) {
    auto read = calsheet::options::ReadHolidaysFileWithWarnings("calsheet", *path, window.national);
    if (const auto* problem = std::get_if<calsheet::HolidaysProblem>(&read)) {
      std::fprintf(stderr, "calsheet: %s\n", problem->message.c_str());
      return calsheet::options::ExitBadInput;
    }
    holidays = std::move(std::get<calsheet::HolidaysFile>(read));
  }
  std::shared_ptr<const calsheet::law::OfficialList> officialList;
  if (const auto& choice = window.officialList) {
    auto read = calsheet::options::ReadOfficialListWithWarnings("calsheet", *choice);
    if (const auto* problem = std::get_if<calsheet::law::OfficialListProblem>(&read)) {
      std::fprintf(stderr, "calsheet: %s\n", problem->message.c_str());
      return calsheet::options::ExitBadInput;
    }
    officialList = std::move(std::get<std::shared_ptr<const calsheet::law::OfficialList>>(read));
  }

  // The command waits here until the window has closed; a display that cannot be opened is
  // reported on the standard error that both processes share, and ends both with status 1.
  if (const auto status = calsheet::SplitOffTheWindow()) return *status;
  calsheet::WhenServingWithoutWindow(calsheet::LeaveTheCommand);

  const auto application = calsheet::StartApplication(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("calsheet"));
  QApplication::setApplicationName(QStringLiteral("calsheet"));
  // Lets the desktop match the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.calsheet.Calsheet"));

  // Asked before the window is first shown; a no opens it with the national holidays.
  std::optional<std::vector<calsheet::HolidayEntry>> entries;
  if (holidays && calsheet::OpenDespiteFindings(*window.holidaysPath, *holidays)) {
    entries = std::move(holidays->entries);
  }
  calsheet::Form1 form(calsheet::Today, window.national, std::move(entries),
                       std::move(officialList));
  form.SettingsFile = window.settingsPath;
  form.show();
  // The loop ends once a copied sheet is no longer needed (ui/clipboard_keeper.h); the clipboard
  // is given up by then, so that destroying the application object does not wait for a manager.
  return QApplication::exec();
}
