#include "flowchart/BlockCatalogue.h"

#include "model/TaughtProgram.h"

#include <QCoreApplication>
#include <QStringList>

namespace BlockCatalogue {

namespace {

// Cells as switch labels: the grid has at most 10 rows.
constexpr int cellKey(int column, int row) {
    return column * 100 + row;
}

QString assignment() {
    return QCoreApplication::translate(
        "BlockCatalogue",
        "Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu "
        "danou konstantou, vztahem nebo funkcí.");
}

QString decision() {
    return QCoreApplication::translate(
        "BlockCatalogue",
        "Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v závislosti na "
        "výsledku testu splnění definované podmínky.");
}

QString connector() {
    return QCoreApplication::translate(
        "BlockCatalogue",
        "Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo "
        "geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací "
        "čáru. Jejich úkolem je zpřehlednit vývojový diagram.");
}

QString loopStartExplanation(int itemCount) {
    //: %1 is n, the first value of i; %2 is n - 1, the second.
    return QCoreApplication::translate(
               "BlockCatalogue",
               "Začátek cyklu s pevným počtem kroků. Zde je použita varianta čítání dolů (od %1 do "
               "2). Proměnné \"i\" se postupně v tomto cyklu přiřadí hodnoty %1,%2..2.")
        .arg(itemCount)
        .arg(itemCount - 1);
}

// The lines of Pascal below the sentence stay as they are in every language.
QString subroutineExplanation() {
    return QStringList{
        QCoreApplication::translate(
            "BlockCatalogue", "Program zde vygeneruje náhodná čísla, kterými postupně naplní "
                              "jednotlivé pozice pole p[i]. Mohl by vypadat například takto:"),
        QString(), QStringLiteral("  for i:=1 to 7 do"), QStringLiteral("    p[i]:=random(10);")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

const std::array<GridCell, 17>& blockCells() {
    static const std::array<GridCell, 17> cells = [] {
        std::array<GridCell, 17> all;
        const Program& sort = TaughtProgram::program();
        for (int block = 1; block <= sort.blockCount() && block <= int(all.size()); ++block) {
            all[std::size_t(block - 1)] = {sort.block(block).column, sort.block(block).row};
        }
        return all;
    }();
    return cells;
}

QString description(GridCell cell) {
    switch (cellKey(cell.column, cell.row)) {
    case cellKey(1, 1):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Každý program musí mít svůj začátek a musí byt jednoznačně ukončen.");
    case cellKey(1, 2):
        return QCoreApplication::translate(
            "BlockCatalogue", "Program může využívat již vytvořených logických celků "
                              "(podprogramu). Často se podprogramy využívají jako často "
                              "opakované části programu.");
    case cellKey(1, 3):
    case cellKey(1, 6):
    case cellKey(2, 2):
    case cellKey(2, 3):
    case cellKey(2, 4):
        return assignment();
    case cellKey(1, 4):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část "
            "programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. "
            "Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu.");
    case cellKey(1, 5):
    case cellKey(2, 6):
        return decision();
    case cellKey(1, 7):
    case cellKey(2, 1):
    case cellKey(2, 7):
        return connector();
    case cellKey(3, 1):
        return QCoreApplication::translate("BlockCatalogue", "spojka");
    case cellKey(2, 5):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se "
            "má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota "
            "řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje "
            "za cyklem.");
    case cellKey(3, 2):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Příkaz tisku je určen k předání výsledků programu uživateli, například jejich "
            "vypsáním na obrazovku nebo vytištěním na tiskárně.");
    case cellKey(3, 3):
        return QCoreApplication::translate(
            "BlockCatalogue", "Mez – konec programu. Po jejím dosažení program skončí; každý "
                              "program musí být jednoznačně ukončen.");
    default:
        return {};
    }
}

QString explanation(GridCell cell, int itemCount) {
    switch (cellKey(cell.column, cell.row)) {
    case cellKey(1, 1):
        return QCoreApplication::translate("BlockCatalogue", "Začátek programu");
    case cellKey(1, 2):
        return subroutineExplanation();
    case cellKey(1, 3):
        return QCoreApplication::translate(
            "BlockCatalogue", "Do logické proměnné \"zmena\" se přiřadí hodnota \"false\".");
    case cellKey(1, 4):
        return loopStartExplanation(itemCount);
    case cellKey(1, 5):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Program zde testuje, zda je prvek pole p[i] větší než prvek předcházející p[i-1]. "
            "Pokud ano, provede sekvenci následujících čtyř příkazů přiřazení, které mají za "
            "úkol oba prvky pole mezi sebou vyměnit. Proměnná \"i\" je postupně měněna v rámci "
            "cyklu.");
    case cellKey(1, 6):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Do pomocné proměnné \"pp\" se přiřadí hodnota i-tého prvku pole p (p[i]). Hodnotu "
            "p[i] je nutno si zapamatovat, neboť hned následující příkaz tuto hodnotu přepíše "
            "hodnotou z předchozího prvku pole (p[i-1]).");
    case cellKey(1, 7):
        return QCoreApplication::translate("BlockCatalogue", "Program pokračuje v druhém sloupci.");
    case cellKey(2, 1):
        return QCoreApplication::translate("BlockCatalogue",
                                           "Pokračování programu z prvního sloupce");
    case cellKey(2, 2):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Do prvku pole p[i] se přiřadí hodnota předcházejícího prvku p[i-1]. Původní "
            "hodnota p[i] se tím přepíše, proto byla předem uložena do pomocné proměnné "
            "„pp“.");
    case cellKey(2, 3):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Do prvku pole p[i-1] se přiřadí hodnota zapamatovaná v pomocné proměnné „pp“, "
            "tedy původní hodnota prvku p[i]. Tím je výměna obou prvků pole dokončena.");
    case cellKey(2, 4):
        return QCoreApplication::translate("BlockCatalogue", "příkaz přiřazení");
    case cellKey(2, 5):
        return QCoreApplication::translate("BlockCatalogue", "konec cyklu");
    case cellKey(2, 6):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Program zde testuje, zda při posledním průchodu polem došlo k nějaké výměně "
            "(proměnná „zmena“ má hodnotu „true“). Pokud ano, čísla ještě nemusí být "
            "seřazena a celý průchod cyklem se opakuje. Pokud ne, jsou čísla seřazena a "
            "program pokračuje jejich tiskem.");
    case cellKey(2, 7):
        return QCoreApplication::translate("BlockCatalogue",
                                           "Program pokračuje ve třetím sloupci.");
    case cellKey(3, 1):
        return QCoreApplication::translate("BlockCatalogue",
                                           "Pokračování programu z druhého sloupce");
    case cellKey(3, 2):
        return QCoreApplication::translate(
            "BlockCatalogue",
            "Program zde vytiskne seřazená čísla, postupně všechny prvky pole od p[1] do p[n].");
    case cellKey(3, 3):
        return QCoreApplication::translate("BlockCatalogue", "Konec programu");
    default:
        return {};
    }
}

} // namespace BlockCatalogue
