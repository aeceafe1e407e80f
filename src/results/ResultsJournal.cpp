/*
 * Keeps one pupil's records in memory as JSON lines and writes the whole list out again at each
 * add. The file name is fixed at construction from the start token and the simplified pupil name,
 * so a journal keeps to one path.
 */
#include "results/ResultsJournal.h"

#include "results/ResultLine.h"
#include "texts/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

namespace {

// Letters and digits of the pupil's name without accents, for a person
// looking into the folder; the start token makes the name unique.
QString plainName(const QString& name) {
    // Form D splits "á" into "a" and a combining mark, which neither branch accepts: "Eva Nová"
    // becomes "Eva-Nova".
    QString plain;
    for (const QChar character : name.normalized(QString::NormalizationForm_D)) {
        if (character.isLetterOrNumber() && character.unicode() < 128) {
            plain += character;
        } else if (character.isSpace() && !plain.endsWith(QLatin1Char('-'))) {
            plain += QLatin1Char('-');
        }
    }
    return plain.left(40);
}

} // namespace

// The name is read from m_pupil, as `pupil` is already moved from; m_pupil must stay declared
// before m_fileName.
ResultsJournal::ResultsJournal(QString folder, Pupil pupil, QString startToken)
    : m_folder(std::move(folder)), m_pupil(std::move(pupil)),
      m_fileName(startToken + QLatin1Char('-') + plainName(m_pupil.name) +
                 QStringLiteral(".jsonl")) {}

QString ResultsJournal::filePath() const {
    return QDir(m_folder).filePath(m_fileName);
}

QString ResultsJournal::newStartToken() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QLatin1Char('-') + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
}

std::optional<QString> ResultsJournal::add(const ResultRecord& record) {
    m_lines << ResultLine::write(record);
    // The join leaves the last line without a newline; ResultsFolder refuses a file that does not
    // end in one.
    if (!QDir().mkpath(m_folder) || !WholeFile::write(filePath(), m_lines.join('\n') + '\n')) {
        //: %1 is the folder's path.
        return QCoreApplication::translate("ResultsJournal",
                                           "Výsledek nelze zapsat do složky „%1“.")
            .arg(QDir::toNativeSeparators(m_folder));
    }
    return std::nullopt;
}
