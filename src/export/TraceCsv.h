#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class RunTrace;

// The trace table as a CSV file (RFC 4180, UTF-8): a header row, then one
// line per step the trace holds, the step's sentence in the last column, in
// the language in force.
namespace TraceCsv {

QByteArray write(const RunTrace& trace);
// Writes the file whole or not at all; on failure, the one line to show.
std::optional<QString> writeFile(const RunTrace& trace, const QString& path);

} // namespace TraceCsv
