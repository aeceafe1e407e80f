/*
 * Quotes single fields where they need it and joins them into lines; an empty list gives a bare
 * line end.
 */
#include "texts/CsvText.h"

namespace CsvText {

QString field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString doubled = text;
    // Doubling comes before the outer quotes are added, which must stay single: a"b,c becomes
    // "a""b,c".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields) {
        quoted << field(text);
    }
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace CsvText
