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
