/*
 * Describes a descending exchange sort entirely as data: seventeen flowchart blocks, their help in
 * two languages, a twenty-line listing and six planted faults. makeProgram joins these parts and
 * program hands out the one instance. The parts refer to each other by number, with blocks and
 * listing lines both counted from 1, so inserting or removing one means renumbering the next and
 * branch fields, the marked lines, the faults, the help table and RunSteps. Block 5 tests a pair,
 * blocks 6 to 11 exchange it, block 12 closes the loop and block 13 decides whether the pass is
 * repeated.
 */
#include "model/SortProgram.h"

#include "model/BlockParser.h"

namespace SortProgram {

namespace {

using Kind = BlockKind;

// Leaves the connector number, branch, route, facts and help at their defaults for the helpers
// below to set. markedLine is the single line to mark at this block, while listingLines are the
// lines the block stands for, and the two can differ: the print block stands for 18 and 19 and
// marks 19. Without the last argument a block stands for no line of its own.
ProgramBlock sortBlock(Kind kind, std::string text, int column, int row, int next, int markedLine,
                       std::vector<int> listingLines = {}) {
    ProgramBlock block;
    block.kind = kind;
    block.text = std::move(text);
    block.column = column;
    block.row = row;
    block.next = next;
    block.markedLine = markedLine;
    block.listingLines = std::move(listingLines);
    return block;
}

// Connectors come in pairs that share a number, block 7 with 8 and block 14 with 15, and the
// outgoing one's next is its partner. They pass no listingLines and repeat the marked line of the
// block before them, so the mark stays put while the run changes columns.
ProgramBlock connector(Kind kind, int number, int column, int row, int next, int markedLine) {
    ProgramBlock block = sortBlock(kind, {}, column, row, next, markedLine);
    block.connector = number;
    return block;
}

// Adds the second way out beside next. For a decision, next is the way taken when the condition
// holds: the pair test goes on to 6 when p[i] is greater and to 12 otherwise. For the loop end,
// branch is the way back to the loop head at 4 and next leaves the loop for 13.
ProgramBlock branching(ProgramBlock block, int branch, std::array<int, 4> route) {
    block.branch = branch;
    block.route = route;
    return block;
}

// Replaces the whole facts object, so a second call on the same block would drop what the first
// one set. Gather everything in one BlockFacts first, as passStart does.
ProgramBlock withFacts(ProgramBlock block, BlockFacts facts) {
    block.facts = facts;
    return block;
}

// A block's number is its position in the returned vector, counted from 1. Traced with 3, 5, 9:
// the first pass makes 3, 9, 5 and then 9, 3, 5; the second makes 9, 5, 3; the third exchanges
// nothing, so block 13 leaves for 14 instead of returning to 3. Numbers that are already in order
// therefore still cost one full pass.
std::vector<ProgramBlock> sortBlocks() {
    // The pair p[i-1], p[i] is exchanged through the held value when p[i] is
    // greater; the exchange's last block counts it.
    BlockFacts passStart;
    passStart.beginsPass = true;
    // 4 is the number of the loop head below and has to follow it if the blocks are renumbered.
    // The fact sits on block 3 because that block is passed once per pass, while the head is
    // entered again for each i.
    passStart.preparesLoop = 4;
    BlockFacts loopHead;
    loopHead.showsLoopIndex = true;
    BlockFacts leaveColumn;
    // Block 7 carries the short pace and block 9 the normal one, and no other block here sets a
    // pace. Without the second, nothing in these blocks would end the short pace.
    leaveColumn.pace = RunPace::Short;
    BlockFacts enterExchange;
    enterExchange.pace = RunPace::Normal;
    BlockFacts exchangeDone;
    // Blocks 9 and 10 have moved both values by the time block 11 counts them, so for one step the
    // count lags behind the array.
    exchangeDone.countsExchange = true;
    BlockFacts pairTest;
    pairTest.decidesExchange = true;
    BlockFacts passTest;
    // Block 13 closes the pass that block 3 opens. Its next is 3 and not 4, so that the flag is
    // cleared before the pass is repeated; going to 4 would leave it true after the first
    // exchange, and the passes would not end.
    passTest.endsPass = true;
    return {
        sortBlock(Kind::Start, {}, 1, 1, 2, 5, {5}),
        sortBlock(Kind::ReadNumbers, "Načti hodnoty pole_cisel", 1, 2, 3, 6, {6}),
        withFacts(sortBlock(Kind::Assignment, "zmena:=false", 1, 3, 4, 8, {8}), passStart),
        withFacts(branching(sortBlock(Kind::LoopHead, "i := n downto 2 do", 1, 4, 5, 9, {9}), 13,
                            {0, 0, 2, 1}),
                  loopHead),
        withFacts(branching(sortBlock(Kind::Decision, "p[i] > p[i-1]", 1, 5, 6, 10, {10, 11}), 12,
                            {1, 0, 0, 2}),
                  pairTest),
        sortBlock(Kind::Assignment, "pp:=p[i];", 1, 6, 7, 12, {12}),
        withFacts(connector(Kind::ConnectorOut, 1, 1, 7, 8, 12), leaveColumn),
        connector(Kind::ConnectorIn, 1, 2, 1, 9, 12),
        withFacts(sortBlock(Kind::Assignment, "p[i]:=p[i-1];", 2, 2, 10, 13, {13}), enterExchange),
        sortBlock(Kind::Assignment, "p[i-1]:=pp;", 2, 3, 11, 14, {14}),
        withFacts(sortBlock(Kind::Assignment, "zmena:=true;", 2, 4, 12, 15, {15}), exchangeDone),
        branching(sortBlock(Kind::LoopEnd, "konec cyklu i", 2, 5, 13, 16, {16}), 4, {-1, 1, -1, 1}),
        withFacts(branching(sortBlock(Kind::Decision, "je zmena?", 2, 6, 3, 17, {7, 17}), 14,
                            {-1, -1, -3, 1}),
                  passTest),
        connector(Kind::ConnectorOut, 2, 2, 7, 15, 17),
        connector(Kind::ConnectorIn, 2, 3, 1, 16, 17),
        sortBlock(Kind::Print, "tisk", 3, 2, 17, 19, {18, 19}),
        sortBlock(Kind::End, {}, 3, 3, 0, 20, {20}),
    };
}

// What each kind of symbol is for, as a click with the left button tells it.
const ProgramWords assignmentSymbol{
    "Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu danou "
    "konstantou, vztahem nebo funkcí.",
    "An assignment statement sets variables to a defined value given by a constant, an expression "
    "or a function."};
const ProgramWords decisionSymbol{
    "Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v závislosti na "
    "výsledku testu splnění definované podmínky.",
    "A branching statement is meant for cases where different statements have to be carried out "
    "depending on the result of testing a given condition."};
// Blocks 7, 8 and 14 share this text; block 15 has a shorter one of its own.
const ProgramWords connectorSymbol{
    "Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo "
    "geometricky nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací čáru. "
    "Jejich úkolem je zpřehlednit vývojový diagram.",
    "A connector marks where the flowchart continues at a place that does not directly adjoin "
    "the previous part. Connectors with the same number take the place of a connecting line. They "
    "make the flowchart easier to follow."};

ProgramBlock withHelp(ProgramBlock block, ProgramWords symbolHelp, ProgramWords help) {
    block.symbolHelp = std::move(symbolHelp);
    block.help = std::move(help);
    return block;
}

// The help of each block, in block order: what its symbol is for and what it
// does here.
void addSortHelp(std::vector<ProgramBlock>& blocks) {
    // Matched to the blocks by position alone: the first entry goes to block 1 and the seventeenth
    // to block 17. Leaving one out would shift each later text onto the block before its own.
    const std::pair<ProgramWords, ProgramWords> helps[] = {
        {{"Každý program musí mít svůj začátek a musí byt jednoznačně ukončen.",
          "Every program must have a start and a clearly defined end."},
         {"Začátek programu", "Start of the program"}},
        {{"Program může využívat již vytvořených logických celků (podprogramu). Často se "
          "podprogramy využívají jako často opakované části programu.",
          "A program can use logical units that have already been written (subroutines). "
          "Subroutines often serve for parts of the program that are repeated many times."},
         {"Program zde vygeneruje náhodná čísla, kterými postupně naplní jednotlivé pozice pole "
          "p[i]. Mohl by vypadat například takto:\r\n\r\n  for i:=1 to 7 do\r\n    "
          "p[i]:=random(10);",
          "Here the program generates random numbers and fills the positions of the array p[i] "
          "with them one by one. It could look like this, for example:\r\n\r\n  for i:=1 to 7 "
          "do\r\n    p[i]:=random(10);"}},
        {assignmentSymbol,
         {"Do logické proměnné \"zmena\" se přiřadí hodnota \"false\".",
          "The Boolean variable \"swap\" is given the value \"false\"."}},
        {{"Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část "
          "programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. "
          "Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu.",
          "A loop statement (with a fixed number of repetitions) is used when some part of the "
          "program is best repeated several times and the number of repetitions is known in "
          "advance. The current state of the loop is held by its control variable."},
         {"Začátek cyklu s pevným počtem kroků. Zde je použita varianta čítání dolů (od {n} do "
          "2). Proměnné \"i\" se postupně v tomto cyklu přiřadí hodnoty {n},{n-1}..2.",
          "The start of a loop with a fixed number of steps. Here it counts down (from {n} to 2). "
          "In this loop the variable \"i\" is given the values {n},{n-1}..2 in turn."}},
        {decisionSymbol,
         {"Program zde testuje, zda je prvek pole p[i] větší než prvek předcházející p[i-1]. "
          "Pokud ano, provede sekvenci následujících čtyř příkazů přiřazení, které mají za úkol "
          "oba prvky pole mezi sebou vyměnit. Proměnná \"i\" je postupně měněna v rámci cyklu.",
          "Here the program tests whether the array item p[i] is greater than the item before "
          "it, p[i-1]. If so, it carries out the following four assignments, which swap the two "
          "items of the array. The variable \"i\" changes step by step within the loop."}},
        {assignmentSymbol,
         {"Do pomocné proměnné \"pp\" se přiřadí hodnota i-tého prvku pole p (p[i]). Hodnotu "
          "p[i] je nutno si zapamatovat, neboť hned následující příkaz tuto hodnotu přepíše "
          "hodnotou z předchozího prvku pole (p[i-1]).",
          "The helper variable \"pp\" is given the value of the i-th item of the array p "
          "(p[i]). The value of p[i] has to be remembered, because the very next statement "
          "overwrites it with the value of the item before it (p[i-1])."}},
        {connectorSymbol,
         {"Program pokračuje v druhém sloupci.", "The program continues in the second column."}},
        {connectorSymbol,
         {"Pokračování programu z prvního sloupce", "The program continues from the first column"}},
        {assignmentSymbol,
         {"Do prvku pole p[i] se přiřadí hodnota předcházejícího prvku p[i-1]. Původní hodnota "
          "p[i] se tím přepíše, proto byla předem uložena do pomocné proměnné „pp“.",
          "The array item p[i] is given the value of the item before it, p[i-1]. This overwrites "
          "the original value of p[i], which is why it was saved in the helper variable \"pp\" "
          "beforehand."}},
        {assignmentSymbol,
         {"Do prvku pole p[i-1] se přiřadí hodnota zapamatovaná v pomocné proměnné „pp“, tedy "
          "původní hodnota prvku p[i]. Tím je výměna obou prvků pole dokončena.",
          "The array item p[i-1] is given the value kept in the helper variable \"pp\", that is "
          "the original value of the item p[i]. This completes the swap of the two items of the "
          "array."}},
        {assignmentSymbol, {"příkaz přiřazení", "assignment statement"}},
        {{"Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se má "
          "program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota řídicí "
          "proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje za cyklem.",
          "End of the loop. It is not really a statement. It only marks the place from which the "
          "program goes back to the matching statement, the start of the loop. When the loop's "
          "control variable has reached its final value here, the program does not go back but "
          "continues after the loop."},
         {"konec cyklu", "end of the loop"}},
        {decisionSymbol,
         {"Program zde testuje, zda při posledním průchodu polem došlo k nějaké výměně (proměnná "
          "„zmena“ má hodnotu „true“). Pokud ano, čísla ještě nemusí být seřazena a celý průchod "
          "cyklem se opakuje. Pokud ne, jsou čísla seřazena a program pokračuje jejich tiskem.",
          "Here the program tests whether the last pass through the array swapped anything (the "
          "variable \"swap\" is \"true\"). If so, the numbers may not be sorted yet and the "
          "whole pass of the loop is repeated. If not, the numbers are sorted and the program goes "
          "on to print them."}},
        {connectorSymbol,
         {"Program pokračuje ve třetím sloupci.", "The program continues in the third column."}},
        {{"spojka", "connector"},
         {"Pokračování programu z druhého sloupce",
          "The program continues from the second column"}},
        {{"Příkaz tisku je určen k předání výsledků programu uživateli, například jejich "
          "vypsáním na obrazovku nebo vytištěním na tiskárně.",
          "A print statement hands the program's results to the user, for example by showing "
          "them on the screen or printing them on a printer."},
         {"Program zde vytiskne seřazená čísla, postupně všechny prvky pole od p[1] do p[n].",
          "Here the program prints the sorted numbers, all the items of the array from p[1] to "
          "p[n] in turn."}},
        {{"Mez – konec programu. Po jejím dosažení program skončí; každý program musí být "
          "jednoznačně ukončen.",
          "Terminal: the end of the program. When it is reached, the program ends; every program "
          "must have a clearly defined end."},
         {"Konec programu", "End of the program"}},
    };
    // Stops at the shorter of the two lists, so a block without an entry keeps the help it had.
    for (std::size_t k = 0; k < blocks.size() && k < std::size(helps); ++k) {
        blocks[k] = withHelp(blocks[k], helps[k].first, helps[k].second);
    }
}

// The listing is Pascal; only the names of the flag, the procedures and the
// array are words of the reader's language, drawn in it.
std::vector<ListingLine> sortListing() {
    return {
        {0, "Procedure trideni;"},
        {0, "var i, n, pp : integer;"},
        {6, "zmena : boolean;"},
        {6, "p : array [1..10] of integer;"},
        {0, "begin"},
        {2, "pole_cisel;"},
        {2, "repeat"},
        {5, "zmena := false;"},
        {5, "for i := {n} downto 2 do"},
        {8, "if p[i] > pp then"},
        {11, "begin"},
        {14, "pp := p[i];"},
        {14, "p[i] := p[i-1];"},
        {14, "p[i-1] := pp;"},
        {14, "zmena := true;"},
        {11, "end;"},
        {2, "until not(zmena);"},
        {2, "for i:=1 to n do"},
        {5, "memo1.Lines.Add(IntToStr(pole[i]));"},
        {0, "end;"},
    };
}

// The faults a teacher can plant, each one block's text and its line.
std::vector<PlantedFault> sortFaults() {
    return {
        {{5, "p[i] < p[i-1]", 10, {8, "if p[i] < pp then"}},
         {"obrácené porovnání", "the comparison reversed"},
         {"Porovnání je obrácené: dvojice se prohodí, když je p[i] menší než p[i-1], takže čísla "
          "skončí seřazená vzestupně, od nejmenšího.",
          "The comparison is reversed: the pair is swapped when p[i] is less than p[i-1], so the "
          "numbers end in ascending order, smallest first."}},
        {{3, "zmena:=true", 8, {5, "zmena := true;"}},
         {"zmena se před průchodem nenastaví na false", "swap is not set to false before a pass"},
         {"Před průchodem se zmena nastaví na true místo na false. Na konci každého průchodu je "
          "pak zmena true, i když se nic neprohodilo, a průchody se opakují bez konce; výpočet se "
          "proto zastavil sám.",
          "Before a pass, swap is set to true instead of false. At the end of every pass swap is "
          "then true even when nothing was swapped, and the passes repeat without end; so the run "
          "stopped by itself."}},
        // Written as block 3 writes the same statement: with a semicolon the
        // longer word would reach the box's edge and give the block away.
        {{11, "zmena:=false", 15, {14, "zmena := false;"}},
         {"zmena se po záměně nenastaví na true", "swap is not set to true after a swap"},
         {"Po záměně se zmena nastaví na false místo na true. Test „je zmena?“ pak po prvním "
          "průchodu odpoví ne a výpočet skončí, i když čísla ještě nemusí být seřazená.",
          "After a swap, swap is set to false instead of true. The test \"swap?\" then answers no "
          "after the first pass and the run ends, although the numbers may not be sorted yet."}},
        {{4, "i := n downto 1 do", 9, {5, "for i := {n} downto 1 do"}},
         {"cyklus běží až do 1", "the loop runs down to 1"},
         {"Cyklus běží až do i = 1, takže nakonec porovná p[1] s p[0]. Prvek p[0] v poli p[1..10] "
          "není, proto se výpočet na tomto kroku zastavil.",
          "The loop runs down to i = 1, so at last it compares p[1] with p[0]. The array p[1..10] "
          "has no element p[0], so the run stopped at this step."}},
        {{4, "i := n-1 downto 2 do", 9, {5, "for i := {n-1} downto 2 do"}},
         {"cyklus začíná od n - 1", "the loop starts at n - 1"},
         {"Cyklus začíná od n - 1 místo od n, takže poslední dvojici p[n], p[n-1] nikdy neporovná: "
          "číslo v p[n] zůstane, kde bylo.",
          "The loop starts at n - 1 instead of n, so it never compares the last pair p[n], "
          "p[n-1]: the number in p[n] stays where it was."}},
        {{10, "p[i-1]:=p[i];", 14, {14, "p[i-1] := p[i];"}},
         {"záměna bez pomocné proměnné", "the swap without the helper variable"},
         {"Do p[i-1] se zapíše p[i], které už je kopií p[i-1], místo odložené hodnoty pp. Jedno "
          "číslo se tak ztratí a jiné je v poli dvakrát.",
          "p[i-1] gets p[i], which is already a copy of p[i-1], instead of the value held in pp. "
          "So one number is lost and another is in the array twice."}},
    };
}

Program makeProgram() {
    using Variable = ProgramVariable;
    Program program;
    program.name = {"Třídění záměnou", "Exchange sort"};
    // SortRun looks up i, pp and zmena by these names, so renaming one here means renaming it
    // there too.
    program.variables = {{"i", Variable::Kind::Integer},
                         {"n", Variable::Kind::ItemCount},
                         {"pp", Variable::Kind::Held},
                         {"zmena", Variable::Kind::Flag},
                         {"p", Variable::Kind::Array}};
    program.blocks = sortBlocks();
    // Has to come after the blocks are set: it writes into the existing ones, and on an empty
    // vector it would do nothing.
    addSortHelp(program.blocks);
    program.listing = sortListing();
    // The step after the end block marks a line past the listing, which
    // clears the marks.
    program.closingMarks = {21};
    program.faults = sortFaults();
    return program;
}

} // namespace

// Built on the first call and kept until the process ends, so a reference to it stays valid. C++
// initialises a local static once, even when several threads make the first call together.
const Program& program() {
    static const Program sort = makeProgram();
    return sort;
}

} // namespace SortProgram
