#include "texts/ProgramWordsText.h"

QString ProgramWordsText::shown(const ProgramWords& words) {
    //: The language a program's own words are shown in: "en" in the English
    //: translation.
    const bool english = QCoreApplication::translate("ProgramWords", "cs") == QLatin1String("en");
    return QString::fromStdString(english ? words.english : words.czech);
}
