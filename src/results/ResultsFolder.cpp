#include "results/ResultsFolder.h"

#include "results/ResultLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace ResultsFolder {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ResultsFolder", text);
}

// A results file's temporary copy, which another program is writing or was
// stopped while writing: its results file holds its records.
bool isBeingWritten(const QFileInfo& info) {
    return info.fileName().contains(QLatin1String(".jsonl."));
}

// Why a file is not read whole; none when it is.
std::optional<QString> readFile(const QFileInfo& info, std::vector<ResultRecord>& records) {
    if (info.size() > largestFile) {
        return tr("příliš velký, nejde o soubor výsledků");
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return tr("nelze jej otevřít");
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8(bytes);
    if (utf8.hasError()) {
        return tr("není v kódování UTF-8");
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        return tr("je neúplný");
    }
    std::vector<ResultRecord> held;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const auto record = ResultLine::read(line);
        if (!record) {
            return tr("obsahuje řádek, který není záznamem výsledku");
        }
        held.push_back(*record);
    }
    records.insert(records.end(), held.begin(), held.end());
    return std::nullopt;
}

} // namespace

// Named apart from the application's name, which the window sets and the
// command line's export does not, so that both find the same folder.
QString defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("trideni/vysledky"));
}

namespace {

const QString folderSetting = QStringLiteral("results/folder");

} // namespace

QString chosenFolder(const QSettings& settings) {
    const QString chosen = settings.value(folderSetting).toString();
    return chosen.isEmpty() ? defaultFolder() : chosen;
}

void setChosenFolder(QSettings& settings, const QString& folder) {
    settings.setValue(folderSetting, folder);
}

bool isDefaultNotMadeYet(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath()) == QDir::cleanPath(defaultFolder()) &&
           !QFileInfo::exists(folder);
}

std::optional<ResultsReading> read(const QString& folder, QString* error) {
    const QDir directory(folder);
    if (!directory.exists() || !directory.isReadable()) {
        if (error != nullptr) {
            //: %1 is the folder's path.
            *error = tr("Složku výsledků „%1“ nelze číst.").arg(QDir::toNativeSeparators(folder));
        }
        return std::nullopt;
    }
    ResultsReading reading;
    const QFileInfoList files = directory.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : files) {
        if (isBeingWritten(info)) {
            continue;
        }
        const auto problem = info.suffix() == QLatin1String("jsonl")
                                 ? readFile(info, reading.records)
                                 : std::optional(tr("není soubor výsledků"));
        if (problem) {
            //: %1 is the file's name, %2 why it was left out.
            reading.problems << tr("Soubor „%1“ vynechán: %2.").arg(info.fileName(), *problem);
        }
    }
    return reading;
}

} // namespace ResultsFolder
