#include "results/ResultTexts.h"

QString ResultTexts::activityName(Activity activity) {
    switch (activity) {
    case Activity::Practice:
        return tr("Co bude dál?");
    case Activity::FindFault:
        return tr("Najdi chybu");
    case Activity::BuildChart:
        return tr("Sestav sám: diagram");
    case Activity::OrderListing:
        return tr("Sestav sám: program");
    }
    return {};
}

QString ResultTexts::columnName(Activity activity, const QString& algorithm) {
    if (algorithm == QLatin1String("exchange")) {
        return activityName(activity);
    }
    //: %1 is the activity, %2 the sort's name in the records.
    return tr("%1 (%2)").arg(activityName(activity), algorithm);
}

QLocale ResultTexts::locale() {
    //: The locale whose names of months and days the results' calendar shows.
    return QLocale(tr("cs_CZ"));
}

QString ResultTexts::dayFormat() {
    //: A day of the results' filter, as QDate::toString writes it.
    return tr("d. M. yyyy");
}

QString ResultTexts::dayAndTime(const QDateTime& when) {
    //: When a record was finished, as QDateTime::toString writes it.
    return when.toString(tr("d. M. yyyy H:mm"));
}
