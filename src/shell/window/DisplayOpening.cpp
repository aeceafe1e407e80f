#include "shell/window/DisplayOpening.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The message handler is a plain function: what it needs lives here, for
// the one opening there is.
QtMessageHandler previousHandler = nullptr;
QString noDisplay;
int noDisplayExitCode = 0;
std::vector<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Nothing else is to run: the application is half made.
        std::_Exit(noDisplayExitCode);
    }
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayOpening::DisplayOpening(QString noDisplayLine, int exitCode) {
    noDisplay = std::move(noDisplayLine);
    noDisplayExitCode = exitCode;
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
