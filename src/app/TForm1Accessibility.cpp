// What assistive technology hears about the window: names and descriptions,
// in the language in force, for every control and drawing surface.
#include "app/TForm1.h"
#include "picture/CellAccessibility.h"

#include <QCoreApplication>

namespace {

// Both strings are overwritten on each call, so describing a widget again in another language
// leaves nothing of the old text behind.
void describe(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

void describeButtons(TForm1& form) {
    // The first three buttons take the caption they show as their name, so the captions must
    // already be in the language in force when this runs.
    describe(form.Button1, form.Button1->text(),
             QCoreApplication::translate(
                 "Accessibility", "Postupně vytvoří vývojový diagram, jeden blok za sekundu"));
    describe(form.Button2, form.Button2->text(),
             QCoreApplication::translate("Accessibility", "Prochází program řádek po řádku"));
    describe(form.Button3, form.Button3->text(),
             QCoreApplication::translate("Accessibility",
                                         "Setřídí náhodná čísla a ukáže každý krok algoritmu"));
    // The three step buttons share one caption; their names tell them apart.
    describe(form.Button4, QCoreApplication::translate("Accessibility", "Krok dál ve výpočtu"),
             QCoreApplication::translate("Accessibility",
                                         "Provede následující příkaz animovaného výpočtu"));
    describe(form.Button5, QCoreApplication::translate("Accessibility", "Krok dál v programu"),
             QCoreApplication::translate("Accessibility", "Posune výpis programu o jeden příkaz"));
    describe(
        form.Button6, QCoreApplication::translate("Accessibility", "Krok dál v tvorbě algoritmu"),
        QCoreApplication::translate("Accessibility", "Přidá do vývojového diagramu další blok"));
}

void describeInputs(TForm1& form) {
    // The range is fixed text, not read from the slider: if the limits of TrackBar1 change, this
    // sentence and its translations have to change with them.
    describe(form.TrackBar1, QCoreApplication::translate("Accessibility", "Počet čísel"),
             QCoreApplication::translate("Accessibility", "Kolik čísel se třídí, od 2 do 10"));
    // The limits 0 and 20 are written into the text here too, together with the direction: a
    // higher value means a faster run.
    describe(form.TrackBar2, QCoreApplication::translate("Accessibility", "Rychlost výpočtu"),
             QCoreApplication::translate(
                 "Accessibility",
                 "Rychlost animovaného výpočtu, od 0 (nejpomalejší) do 20 (nejrychlejší)"));
    describe(
        form.Edit1, QCoreApplication::translate("Accessibility", "Index i"),
        QCoreApplication::translate("Accessibility", "Hodnota řídicí proměnné i během výpočtu"));
    describe(form.Memo1, QCoreApplication::translate("Accessibility", "Poznámky"),
             QCoreApplication::translate(
                 "Accessibility", "Průběh proměnných během výpočtu a vysvětlení bloků diagramu"));
    describe(form.CheckBox1, QCoreApplication::translate("Accessibility", "Proběhla záměna"),
             QCoreApplication::translate(
                 "Accessibility", "Zaškrtnuto, když se v tomto průchodu prohodila dvě čísla"));
    // The notes are read, not typed into: Tab moves on instead of typing a tab.
    form.Memo1->setTabChangesFocus(true);
}

void describeSurfaces(TForm1& form) {
    // The chart and the listing share one widget, so a single name and description has to cover
    // both.
    describe(form.Image1,
             QCoreApplication::translate("Accessibility", "Vývojový diagram a program"),
             QCoreApplication::translate(
                 "Accessibility", "Vývojový diagram třídění a výpis programu; kliknutí na blok "
                                  "diagramu vypíše do poznámek jeho vysvětlení"));
    for (int k = 1; k <= 11; ++k) {
        // The cells are null once the window is closed, so each pointer is checked first. k counts
        // from 1, as ValueBalls does: 1 to 10 stand for p[1..10], 11 for pp.
        if (form.ValueBalls[k] != nullptr) {
            CellAccessibility::describeCell(form.ValueBalls[k], k);
        }
    }
    // SpeedFigure refers to the speed control's own pointer, so the test sees its present value,
    // null after closing.
    if (form.SpeedFigure != nullptr) {
        describe(form.SpeedFigure, QCoreApplication::translate("Accessibility", "Běžec"),
                 QCoreApplication::translate("Accessibility",
                                             "Čím rychleji běžec běží, tím rychlejší je výpočet"));
    }
}

} // namespace

// Keeps no state between calls, so it can be repeated after a language change, once the button
// captions have been rewritten.
void TForm1::describeForScreenReaders() {
    describeButtons(*this);
    describeInputs(*this);
    describeSurfaces(*this);
}
