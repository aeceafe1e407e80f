/*
 * Gives value cells the name and description that a screen reader speaks. The announce functions
 * store the number, or its absence, as a property on the cell and then call describeCell, which
 * reads the property back. So describeCell can run alone after a language switch and still tell
 * the last number announced.
 */
#include "picture/CellAccessibility.h"

#include "platform/ImageView.h"

#include <QCoreApplication>
#include <QVariant>

namespace CellAccessibility {

namespace {

QString variableName(int index) {
    return index <= 10 ? QStringLiteral("p[%1]").arg(index) : QStringLiteral("pp");
}

QString cellDescription(int index) {
    return index <= 10 ? QCoreApplication::translate("Accessibility", "Buňka s %1. tříděným číslem")
                             .arg(index)
                       : QCoreApplication::translate(
                             "Accessibility",
                             "Pomocná proměnná, která drží číslo při prohození dvou čísel");
}

// The number a cell shows is kept on the cell, so that its name and
// description can be written again in another language.
constexpr const char* shownNumber = "shownNumber";

} // namespace

QString cellName(int index, std::optional<int> value) {
    // For index 3 and value 7 this gives "p[3] = 7"; a value of 0 is a number too and does not
    // count as empty.
    return value ? QStringLiteral("%1 = %2").arg(variableName(index)).arg(*value)
                 : QCoreApplication::translate("Accessibility", "%1, prázdná")
                       .arg(variableName(index));
}

void describeCell(ImageView* cell, int index) {
    const QVariant number = cell->property(shownNumber);
    const std::optional<int> value =
        number.isValid() ? std::optional<int>(number.toInt()) : std::nullopt;
    cell->setAccessibleName(cellName(index, value));
    cell->setAccessibleDescription(cellDescription(index));
}

void announceCellValue(ImageView* cell, int index, int value) {
    if (cell != nullptr) {
        cell->setProperty(shownNumber, value);
        describeCell(cell, index);
    }
}

void announceCellEmpty(ImageView* cell, int index) {
    if (cell != nullptr) {
        // Setting an invalid QVariant removes the dynamic property, so describeCell finds no
        // number and takes the empty wording.
        cell->setProperty(shownNumber, QVariant());
        describeCell(cell, index);
    }
}

} // namespace CellAccessibility
