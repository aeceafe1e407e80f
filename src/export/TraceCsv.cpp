#include "export/TraceCsv.h"

#include "model/RunTrace.h"
#include "model/TraceRows.h"
#include "texts/TraceColumns.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace TraceCsv {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

QString line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields) {
        quoted << field(text);
    }
    return quoted.join(QLatin1Char(',')) + lineEnd;
}

} // namespace

QString field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray write(const RunTrace& trace) {
    QString text = line(TraceColumns::headers(trace.itemCount()));
    for (int step = 1; step <= trace.size(); ++step) {
        text += line(TraceColumns::cells(TraceRows::row(trace, step)));
    }
    return text.toUtf8();
}

std::optional<QString> writeFile(const RunTrace& trace, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = write(trace);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        //: %1 is the file's path.
        return QCoreApplication::translate("TraceCsv", "Tabulku nelze zapsat do souboru „%1“.")
            .arg(path);
    }
    return std::nullopt;
}

} // namespace TraceCsv
