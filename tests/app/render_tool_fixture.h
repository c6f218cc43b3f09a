#pragma once

// calsheet-render run as a separate process, with a fresh folder for what it writes and another
// for its inputs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    home_ = settings_.filePath("home").toStdString();
    configHome_ = settings_.filePath("config").toStdString();
  }

  // The run's own settings file, where XDG_CONFIG_HOME puts it.
  std::string SettingsFile() const { return configHome_ + "/calsheet/calsheet.conf"; }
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
    const std::string out = Input("stdout.txt");
    const std::string err = Input("stderr.txt");
    const std::string folder = work_.path().toStdString();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0 ||
          ::chdir(folder.c_str()) != 0 || ::setenv("HOME", home_.c_str(), 1) != 0 ||
          ::setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1) != 0) {
        _exit(127);
      }
      if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        _exit(126);
      }
      ::execv(argv[0], argv.data());
      _exit(127);
    }
    ToolRun run;
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
      run.status = WEXITSTATUS(status);
      run.peakKilobytes = usage.ru_maxrss;
    }
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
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
  // HOME and XDG_CONFIG_HOME of every run: a settings folder of its own, empty unless a test
  // writes a settings file there.
  QTemporaryDir settings_;
  std::string home_;
  std::string configHome_;
};

}  // namespace calsheet
