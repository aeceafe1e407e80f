#include "app/TForm1.h"
#include "platform/Fonts.h"
#include "platform/QtClock.h"

#include <QApplication>
#include <QDateTime>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Fonts::registerTahoma();
    QtClock clock;
    const auto seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    TForm1 form(clock, seed);
    form.show();
    return QApplication::exec();
}
