#pragma once

#include <QString>
#include <QStringList>

// Lines of a CSV file as RFC 4180 has them: fields apart by commas, a line
// ending in CR LF.
namespace CsvText {

// A field as the format quotes it: in double quotes, doubled inside, when it
// holds a comma, a quote or a line break.
QString field(const QString& text);
// The fields as one line, its line end included.
QString line(const QStringList& fields);

} // namespace CsvText
