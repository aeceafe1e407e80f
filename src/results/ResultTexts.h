#pragma once

#include "results/ResultRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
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

    // Days are written as the program's language writes them, whatever the
    // computer's own settings say: the language's locale (the calendar's
    // names), the day as a date field shows it, and a day with its time.
    static QLocale locale();
    static QString dayFormat();
    static QString dayAndTime(const QDateTime& when);
};
