#pragma once

// calsheet-render run as a separate process, with a fresh folder for what it writes and another
// for its inputs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "render/digit_font.h"
#include "tests/support/child_process.h"

namespace calsheet {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
  long peakKilobytes = 0;  // the child's largest resident size
};

inline std::string ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class CalsheetRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDigitFont();
    ASSERT_TRUE(work_.isValid() && inputs_.isValid() && settings_.isValid());
    // Reachable by the unprivileged user too, for whom a folder it may not enter would make the
    // settings file one that cannot be read.
    ASSERT_TRUE(QFile::setPermissions(settings_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ExeGroup |
                                                            QFile::ExeOther));
  }

  // The run's own settings file, where the settings folder's XDG_CONFIG_HOME puts it.
  std::string SettingsFile() const {
    return settings_.filePath(".config/calsheet/calsheet.conf").toStdString();
  }
  void WriteSettings(std::string_view text, const std::string& path) const {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(path)).path()));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  void WriteSettings(std::string_view text) const { WriteSettings(text, SettingsFile()); }

  // Runs the tool with `work_` as its current folder; its output goes to `inputs_`, so that the
  // work folder holds nothing but what the tool wrote.
  // With `unprivileged`, a run as root drops to the user nobody, for whom permissions hold.
  ToolRun RunTool(const std::vector<std::string>& arguments,
                  const std::string& program = CALSHEET_RENDER_PATH, bool unprivileged = false) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    test::Redirections redirections = Redirections();
    redirections.unprivileged = unprivileged;
    test::Environment environment = test::InheritedEnvironment();
    if (!configHome_.empty()) environment.push_back("XDG_CONFIG_HOME=" + configHome_);
    const test::ToolResult result =
        test::RunTool(argv, environment, redirections, std::chrono::minutes(5));
    return {result.ExitStatus(), result.out, result.err, result.peakKilobytes};
  }

  // The work folder as the tool's current one, and the settings folder of the test's own.
  test::Redirections Redirections() const {
    test::Redirections redirections;
    redirections.workingFolder = work_.path().toStdString();
    redirections.settings = settings_.path().toStdString();
    return redirections;
  }

  std::string Input(const char* name) const {
    return inputs_.filePath(QString::fromLatin1(name)).toStdString();
  }
  QString Output(const char* name) const { return work_.filePath(QString::fromLatin1(name)); }
  void WriteInput(const char* name, std::string_view bytes) const {
    QFile file(QString::fromStdString(Input(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QStringList WorkFolder() const {
    return QDir(work_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  QTemporaryDir work_;
  QTemporaryDir inputs_;
  // HOME of every run, and its .config XDG_CONFIG_HOME: empty unless a test writes a settings
  // file there.
  QTemporaryDir settings_;
  // An XDG_CONFIG_HOME of the test's choosing instead; empty keeps the settings folder's.
  std::string configHome_;
};

}  // namespace calsheet
