/*
 * Loads and stores the teacher's choices in QSettings, leaving the folder's entry to
 * ResultsFolder.
 */
#include "shell/results/ResultsSettings.h"

#include "results/ResultsFolder.h"

#include <QSettings>

namespace {

// read() and write() share these keys; renaming one would lose the choice already stored under it.
const QString keepingKey = QStringLiteral("results/keeping");
const QString idsKey = QStringLiteral("results/ids");

} // namespace

ResultsSettings ResultsSettings::read(const QSettings& settings) {
    // The fallbacks for a store without these entries match the struct's own defaults: keeping on,
    // IDs off.
    return {settings.value(keepingKey, true).toBool(), ResultsFolder::chosenFolder(settings),
            settings.value(idsKey, false).toBool()};
}

void ResultsSettings::write(QSettings& settings) const {
    settings.setValue(keepingKey, keeping);
    ResultsFolder::setChosenFolder(settings, folder);
    settings.setValue(idsKey, ids);
}
