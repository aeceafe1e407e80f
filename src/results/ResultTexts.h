#pragma once

#include "results/ResultRecord.h"

#include <QCoreApplication>
#include <QString>

// The words of the results, in the language in force.
class ResultTexts {
    Q_DECLARE_TR_FUNCTIONS(ResultTexts)

  public:
    // The activity, named as its menu entry names it.
    static QString activityName(Activity activity);
    // The activity on a sort; the program's own sort goes without its name.
    static QString columnName(Activity activity, const QString& algorithm);
    static QString pupilHeader() { return tr("Jméno"); }
    static QString classHeader() { return tr("Třída"); }
    static QString idHeader() { return tr("ID"); }
    static QString activityHeader() { return tr("Činnost"); }
    static QString scoreHeader() { return tr("Skóre (%)"); }
    static QString wrongTriesHeader() { return tr("Chybné pokusy"); }
    static QString secondsHeader() { return tr("Čas (s)"); }
    static QString finishedHeader() { return tr("Dokončeno"); }
};
