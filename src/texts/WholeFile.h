#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all: into a temporary file beside it, which
// then takes its name, so that a reader, or a program stopped while writing,
// never sees it torn.
namespace WholeFile {

bool write(const QString& path, const QByteArray& bytes);

} // namespace WholeFile
