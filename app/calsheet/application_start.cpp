#include "app/calsheet/application_start.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/options/exit_status.h"

namespace calsheet {
namespace {

struct HeldMessage {
  QtMsgType type;
  QString category;
  QString text;
};

// The message handler is a plain function, so what it holds during start-up is file-wide.
std::vector<HeldMessage>* heldMessages = nullptr;

// The platform plugin's own account of the failure ("could not connect to display :97") says more
// than the plugin loader's line or the fatal advice that follow it.
QString Reason(const QString& fatalText) {
  QString reason;
  for (const HeldMessage& message : *heldMessages) {
    if (message.type == QtDebugMsg || !message.category.startsWith(QStringLiteral("qt.qpa"))) {
      continue;
    }
    if (message.category != QStringLiteral("qt.qpa.plugin")) {
      reason = message.text.trimmed();
      break;
    }
    if (reason.isEmpty()) reason = message.text.trimmed();
  }
  if (reason.isEmpty()) reason = fatalText.section(QLatin1Char('\n'), 0, 0).trimmed();
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    reason += QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  return reason;
}

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QByteArray line =
        QStringLiteral("calsheet: cannot open a display: %1\n").arg(Reason(text)).toUtf8();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Returning would let Qt abort.
    std::_Exit(options::ExitFailure);
  }
  heldMessages->push_back(
      {type, QString::fromUtf8(context.category != nullptr ? context.category : ""), text});
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  std::vector<HeldMessage> held;
  heldMessages = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldDuringStart);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  heldMessages = nullptr;
  for (const HeldMessage& message : held) {
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     category.isEmpty() ? "default" : category.constData());
    if (previous != nullptr) {
      previous(message.type, context, message.text);
    } else {
      qt_message_output(message.type, context, message.text);
    }
  }
  return application;
}

}  // namespace calsheet
