/*
 * Gives the form's widgets the names and descriptions that Qt passes to screen readers.
 * describeWindow goes through buttons, inputs and drawing surfaces, while the two announce
 * functions change one cell at a time. Everything ends in describe, and the texts of a cell are
 * put together from its index and an optional value. A cell's name carries its value; its
 * description depends on the index alone.
 */
#include "app/Accessibility.h"

#include "app/TForm1.h"

namespace Accessibility {

namespace {

void describe(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// Cells 1 to 10 are the sorted numbers, p[1] to p[10]; index 11 is the helper variable pp. There
// is no check for other indices, so callers must stay within 1 to 11.
QString variableName(int index) {
    return index <= 10 ? QStringLiteral("p[%1]").arg(index) : QStringLiteral("pp");
}

// Splits at the same index as variableName; change both together, or a cell's name and description
// would speak of different variables.
QString cellDescription(int index) {
    return index <= 10
               ? QStringLiteral("Buňka s %1. tříděným číslem").arg(index)
               : QStringLiteral("Pomocná proměnná, která drží číslo při prohození dvou čísel");
}

void describeButtons(TForm1& form) {
    describe(form.Button1, QStringLiteral("Tvorba algoritmu"),
             QStringLiteral("Postupně vytvoří vývojový diagram, jeden blok za sekundu"));
    describe(form.Button2, QStringLiteral("Program v Delphi"),
             QStringLiteral("Prochází program řádek po řádku"));
    describe(form.Button3, QStringLiteral("Animovaný výpočet"),
             QStringLiteral("Setřídí náhodná čísla a ukáže každý krok algoritmu"));
    // The three step buttons share one caption; their names tell them apart.
    describe(form.Button4, QStringLiteral("Krok dál ve výpočtu"),
             QStringLiteral("Provede následující příkaz animovaného výpočtu"));
    describe(form.Button5, QStringLiteral("Krok dál v programu"),
             QStringLiteral("Posune výpis programu o jeden příkaz"));
    describe(form.Button6, QStringLiteral("Krok dál v tvorbě algoritmu"),
             QStringLiteral("Přidá do vývojového diagramu další blok"));
}

void describeInputs(TForm1& form) {
    describe(form.TrackBar1, QStringLiteral("Počet čísel"),
             QStringLiteral("Kolik čísel se třídí, od 2 do 10"));
    describe(form.TrackBar2, QStringLiteral("Rychlost výpočtu"),
             QStringLiteral("Rychlost animovaného výpočtu, od 0 (nejpomalejší) do 20"));
    describe(form.Edit1, QStringLiteral("Index i"),
             QStringLiteral("Hodnota řídicí proměnné i během výpočtu"));
    describe(form.Memo1, QStringLiteral("Poznámky"),
             QStringLiteral("Průběh proměnných během výpočtu a vysvětlení bloků diagramu"));
    describe(form.CheckBox1, QStringLiteral("Proběhla záměna"),
             QStringLiteral("Zaškrtnuto, když se v tomto průchodu prohodila dvě čísla"));
    // The notes are read, not typed into: Tab moves on instead of typing a tab.
    form.Memo1->setTabChangesFocus(true);
}

void describeSurfaces(TForm1& form) {
    describe(form.Image1, QStringLiteral("Vývojový diagram a program"),
             QStringLiteral("Vývojový diagram třídění a výpis programu; kliknutí na blok "
                            "diagramu vypíše do poznámek jeho vysvětlení"));
    for (int k = 1; k <= 11; ++k) {
        announceCellEmpty(form.ValueBalls[k], k);
    }
    // The figure may be absent, and then there is nothing to describe.
    if (form.SpeedFigure != nullptr) {
        describe(form.SpeedFigure, QStringLiteral("Běžec"),
                 QStringLiteral("Čím rychleji běžec běží, tím rychlejší je výpočet"));
    }
}

} // namespace

// The form must have created its buttons, inputs and Image1 before this call, since they are used
// without a null check. Only the value cells and SpeedFigure may be null. The three groups touch
// different widgets, so their order does not matter.
void describeWindow(TForm1& form) {
    describeButtons(form);
    describeInputs(form);
    describeSurfaces(form);
}

// The optional keeps the number 0 apart from an empty cell: index 3 with 0 gives "p[3] = 0", and
// with no value "p[3], prázdná". Index 11 with 42 gives "pp = 42".
QString cellName(int index, std::optional<int> value) {
    return value ? QStringLiteral("%1 = %2").arg(variableName(index)).arg(*value)
                 : QStringLiteral("%1, prázdná").arg(variableName(index));
}

// Sets both texts anew from the index and value passed in; it does not look at what the cell
// draws, so the caller must pass the number shown. A null cell is skipped.
void announceCellValue(ImageView* cell, int index, int value) {
    if (cell != nullptr) {
        describe(cell, cellName(index, value), cellDescription(index));
    }
}

// Passing nullopt selects the "prázdná" wording in cellName. A null cell is skipped here too.
void announceCellEmpty(ImageView* cell, int index) {
    if (cell != nullptr) {
        describe(cell, cellName(index, std::nullopt), cellDescription(index));
    }
}

} // namespace Accessibility
