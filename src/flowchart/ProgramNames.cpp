#include "flowchart/ProgramNames.h"

#include <QCoreApplication>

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

} // namespace ProgramNames
