#include "flowchart/BlockCatalogue.h"

#include <QStringList>

namespace BlockCatalogue {

namespace {

// Cells as switch labels: the grid has at most 10 rows.
constexpr int cellKey(int column, int row) {
    return column * 100 + row;
}

const QString assignment = QStringLiteral(
    "Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu "
    "danou konstantou, vztahem nebo funkcí.");
const QString decision =
    QStringLiteral("Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v "
                   "závislosti na výsledku testu splnění definované podmínky.");
const QString connector = QStringLiteral(
    "Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo "
    "geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací "
    "čáru. Jejich úkolem je zpřehlednit vývojový diagram.");

QString loopStartExplanation(int itemCount) {
    const QString n = QString::number(itemCount);
    return QStringLiteral("Začátek cyklu s pevným počtem kroků. Zde je použita varianta čítání "
                          "dolů (od ") +
           n + QStringLiteral(" do 2). Proměnné \"i\" se postupně v tomto cyklu přiřadí hodnoty ") +
           n + QStringLiteral(",") + QString::number(itemCount - 1) + QStringLiteral("..2.");
}

QString subroutineExplanation() {
    return QStringList{QStringLiteral("Program zde vygeneruje náhodná čísla, kterými postupně "
                                      "naplní jednotlivé pozice pole p[i]. Mohl by vypadat "
                                      "například takto:"),
                       QString(), QStringLiteral("  for i:=1 to 7 do"),
                       QStringLiteral("    p[i]:=random(10);")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

const std::array<GridCell, 17>& blockCells() {
    static const std::array<GridCell, 17> cells{{{1, 1},
                                                 {1, 2},
                                                 {1, 3},
                                                 {1, 4},
                                                 {1, 5},
                                                 {1, 6},
                                                 {1, 7},
                                                 {2, 1},
                                                 {2, 2},
                                                 {2, 3},
                                                 {2, 4},
                                                 {2, 5},
                                                 {2, 6},
                                                 {2, 7},
                                                 {3, 1},
                                                 {3, 2},
                                                 {3, 3}}};
    return cells;
}

QString description(GridCell cell) {
    switch (cellKey(cell.column, cell.row)) {
    case cellKey(1, 1):
        return QStringLiteral(
            "Každý program musí mít svůj začátek a musí byt jednoznačně ukončen.");
    case cellKey(1, 2):
        return QStringLiteral("Program může využívat již vytvořených logických celků "
                              "(podprogramu). Často se podprogramy využívají jako často "
                              "opakované části programu.");
    case cellKey(1, 3):
    case cellKey(1, 6):
    case cellKey(2, 2):
    case cellKey(2, 3):
    case cellKey(2, 4):
        return assignment;
    case cellKey(1, 4):
        return QStringLiteral(
            "Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část "
            "programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. "
            "Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu.");
    case cellKey(1, 5):
    case cellKey(2, 6):
        return decision;
    case cellKey(1, 7):
    case cellKey(2, 1):
    case cellKey(2, 7):
        return connector;
    case cellKey(3, 1):
        return QStringLiteral("spojka");
    case cellKey(2, 5):
        return QStringLiteral(
            "Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se "
            "má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota "
            "řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje "
            "za cyklem.");
    case cellKey(3, 2):
        return QStringLiteral(
            "Příkaz tisku je určen k předání výsledků programu uživateli, například jejich "
            "vypsáním na obrazovku nebo vytištěním na tiskárně.");
    case cellKey(3, 3):
        return QStringLiteral("Mez - konec programu. Po jejím dosažení program skončí; každý "
                              "program musí být jednoznačně ukončen.");
    default:
        return {};
    }
}

QString explanation(GridCell cell, int itemCount) {
    switch (cellKey(cell.column, cell.row)) {
    case cellKey(1, 1):
        return QStringLiteral("Začátek programu");
    case cellKey(1, 2):
        return subroutineExplanation();
    case cellKey(1, 3):
        return QStringLiteral("Do logické proměnné \"zmena\" se přiřadí hodnota \"false\".");
    case cellKey(1, 4):
        return loopStartExplanation(itemCount);
    case cellKey(1, 5):
        return QStringLiteral(
            "Program zde testuje, zda je prvek pole p[i] větší než prvek předcházející p[i-1]. "
            "Pokud ano, provede sekvenci následujících čtyř příkazů přiřazení, které mají za "
            "úkol oba prvky pole mezi sebou vyměnit. Proměnná \"i\" je postupně měněna v rámci "
            "cyklu.");
    case cellKey(1, 6):
        return QStringLiteral(
            "Do pomocné proměnné \"pp\" se přiřadí hodnota i-tého prvku pole p (p[i]). Hodnotu "
            "p[i] je nutno si zapamatovat, neboť hned následující příkaz tuto hodnotu přepíše "
            "hodnotou z předchozího prvku pole (p[i-1]).");
    case cellKey(1, 7):
        return QStringLiteral("Program pokračuje v druhém sloupci.");
    case cellKey(2, 1):
        return QStringLiteral("Pokračování programu z prvního sloupce");
    case cellKey(2, 2):
        return QStringLiteral(
            "Do prvku pole p[i] se přiřadí hodnota předcházejícího prvku p[i-1]. Původní "
            "hodnota p[i] se tím přepíše, proto byla předem uložena do pomocné proměnné "
            "\"pp\".");
    case cellKey(2, 3):
        return QStringLiteral(
            "Do prvku pole p[i-1] se přiřadí hodnota zapamatovaná v pomocné proměnné \"pp\", "
            "tedy původní hodnota prvku p[i]. Tím je výměna obou prvků pole dokončena.");
    case cellKey(2, 4):
        return QStringLiteral("příkaz přiřazení");
    case cellKey(2, 5):
        return QStringLiteral("konec cyklu");
    case cellKey(2, 6):
        return QStringLiteral(
            "Program zde testuje, zda při posledním průchodu polem došlo k nějaké výměně "
            "(proměnná \"zmena\" má hodnotu \"true\"). Pokud ano, čísla ještě nemusí být "
            "seřazena a celý průchod cyklem se opakuje. Pokud ne, jsou čísla seřazena a "
            "program pokračuje jejich tiskem.");
    case cellKey(2, 7):
        return QStringLiteral("Program pokračuje ve třetím sloupci.");
    case cellKey(3, 1):
        return QStringLiteral("Pokračování programu z druhého sloupce");
    case cellKey(3, 2):
        return QStringLiteral(
            "Program zde vytiskne seřazená čísla, postupně všechny prvky pole od p[1] do p[n].");
    case cellKey(3, 3):
        return QStringLiteral("Konec programu");
    default:
        return {};
    }
}

} // namespace BlockCatalogue
