#include "model/SortProgram.h"

#include "model/BlockParser.h"

namespace SortProgram {

namespace {

using Kind = BlockKind;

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

ProgramBlock connector(Kind kind, int number, int column, int row, int next, int markedLine) {
    ProgramBlock block = sortBlock(kind, {}, column, row, next, markedLine);
    block.connector = number;
    return block;
}

ProgramBlock branching(ProgramBlock block, int branch, std::array<int, 4> route) {
    block.branch = branch;
    block.route = route;
    return block;
}

ProgramBlock withFacts(ProgramBlock block, BlockFacts facts) {
    block.facts = facts;
    return block;
}

std::vector<ProgramBlock> sortBlocks() {
    // The pair p[i-1], p[i] is exchanged through the held value when p[i] is
    // greater; the exchange's last block counts it.
    BlockFacts passStart;
    passStart.beginsPass = true;
    passStart.preparesLoop = 4;
    BlockFacts loopHead;
    loopHead.showsLoopIndex = true;
    BlockFacts leaveColumn;
    leaveColumn.pace = RunPace::Short;
    BlockFacts enterExchange;
    enterExchange.pace = RunPace::Normal;
    BlockFacts exchangeDone;
    exchangeDone.countsExchange = true;
    BlockFacts pairTest;
    pairTest.decidesExchange = true;
    BlockFacts passTest;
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
    program.variables = {{"i", Variable::Kind::Integer},
                         {"n", Variable::Kind::ItemCount},
                         {"pp", Variable::Kind::Held},
                         {"zmena", Variable::Kind::Flag},
                         {"p", Variable::Kind::Array}};
    program.blocks = sortBlocks();
    program.listing = sortListing();
    // The step after the end block marks a line past the listing, which
    // clears the marks.
    program.closingMarks = {21};
    program.faults = sortFaults();
    return program;
}

} // namespace

const Program& program() {
    static const Program sort = makeProgram();
    return sort;
}

} // namespace SortProgram
