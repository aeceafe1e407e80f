/*
 * Carries the practice choices to and from the settings store as one boolean per question kind
 * plus one for the teacher's reveal, both directions going through the same keys.
 */
#include "modes/PracticeSettings.h"

#include <QSettings>
#include <QString>

namespace {

// The settings' keys, one per kind in the order of PracticeQuestions::Kind.
const char* const kindKeys[PracticeQuestions::kindCount] = {
    "practice/askNextBlock", "practice/askExchange", "practice/askArrayAfterPass",
    "practice/askAnotherPass"};
const QString teacherKey = QStringLiteral("practice/teacherReveals");

} // namespace

PracticeSettings PracticeSettings::read(const QSettings& settings) {
    PracticeSettings read;
    // The array index ties kind to key, so both must keep one order. A key never stored reads as
    // true, leaving its kind asked.
    for (std::size_t k = 0; k < read.kinds.size(); ++k) {
        read.kinds[k] = settings.value(QLatin1String(kindKeys[k]), true).toBool();
    }
    read.teacherReveals = settings.value(teacherKey, false).toBool();
    return read;
}

void PracticeSettings::write(QSettings& settings) const {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        settings.setValue(QLatin1String(kindKeys[k]), kinds[k]);
    }
    settings.setValue(teacherKey, teacherReveals);
}
