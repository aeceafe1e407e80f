#include "flowchart/ProgramNames.h"

#include <QCoreApplication>

#include <cctype>

namespace ProgramNames {

QString swapFlag() {
    //: A Pascal identifier: the flag that the pass swapped a pair. Short: it must fit the
    //: chart's block as "<flag>:=false".
    return QCoreApplication::translate("ProgramNames", "zmena");
}

QString fillProcedure() {
    //: A Pascal identifier: the procedure that fills the array with numbers.
    return QCoreApplication::translate("ProgramNames", "pole_cisel");
}

QString printedArray() {
    //: A Pascal identifier (not a reserved word): the array in the print statement.
    return QCoreApplication::translate("ProgramNames", "pole");
}

QString sortProcedure() {
    //: A Pascal identifier: the name of the sorting procedure.
    return QCoreApplication::translate("ProgramNames", "trideni");
}

namespace {

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The program's own word in the reader's language; none for a word that is
// the same in every language.
QString shownName(std::string_view name) {
    if (name == "zmena") {
        return swapFlag();
    }
    if (name == "pole_cisel") {
        return fillProcedure();
    }
    if (name == "pole") {
        return printedArray();
    }
    if (name == "trideni") {
        return sortProcedure();
    }
    return {};
}

} // namespace

QString shown(std::string_view programText) {
    QString result;
    std::size_t at = 0;
    while (at < programText.size()) {
        std::size_t end = at;
        while (end < programText.size() && isNameCharacter(programText[end])) {
            ++end;
        }
        if (end == at) {
            ++end;
        }
        const std::string_view word = programText.substr(at, end - at);
        const QString name = shownName(word);
        result += name.isEmpty() ? QString::fromUtf8(word.data(), qsizetype(word.size())) : name;
        at = end;
    }
    return result;
}

} // namespace ProgramNames

QString ProgramNames::shown(const ProgramWords& words) {
    // The texts' layer picks a program's words by the same translated mark.
    const bool english = QCoreApplication::translate("ProgramWords", "cs") == QLatin1String("en");
    return QString::fromStdString(english ? words.english : words.czech);
}
