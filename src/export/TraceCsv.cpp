/*
 * Turns a run's trace into CSV text in memory, then hands the finished bytes over to be written,
 * reporting failure as a sentence.
 */
#include "export/TraceCsv.h"

#include "model/RunTrace.h"
#include "model/TraceRows.h"
#include "texts/CsvText.h"
#include "texts/TraceColumns.h"
#include "texts/WholeFile.h"

#include <QCoreApplication>

namespace TraceCsv {

QByteArray write(const RunTrace& trace) {
    QString text = CsvText::line(TraceColumns::headers(trace.itemCount()));
    // Steps count from 1, so the last is size() itself; an empty trace gives the header alone.
    for (int step = 1; step <= trace.size(); ++step) {
        text += CsvText::line(TraceColumns::cells(TraceRows::row(trace, step)));
    }
    return text.toUtf8();
}

std::optional<QString> writeFile(const RunTrace& trace, const QString& path) {
    if (!WholeFile::write(path, write(trace))) {
        //: %1 is the file's path.
        return QCoreApplication::translate("TraceCsv", "Tabulku nelze zapsat do souboru „%1“.")
            .arg(path);
    }
    return std::nullopt;
}

} // namespace TraceCsv
