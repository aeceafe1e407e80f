#include "texts/StepSentence.h"

#include "texts/NumberText.h"
#include "texts/RunStatusText.h"

using Kind = StepDescription::Kind;

// The steps that pass from one block to the next and change nothing.
QString StepSentence::passingOn(Kind kind) {
    switch (kind) {
    case Kind::Start:
        return tr("Začátek algoritmu.");
    case Kind::LeaveColumn1:
        return tr("Spojka 1: výpočet pokračuje v druhém sloupci diagramu.");
    case Kind::EnterColumn2:
        return tr("Navážu spojkou 1 v druhém sloupci.");
    case Kind::LeaveColumn2:
        return tr("Spojka 2: výpočet pokračuje ve třetím sloupci diagramu.");
    case Kind::EnterColumn3:
        return tr("Navážu spojkou 2 ve třetím sloupci.");
    case Kind::End:
        return tr("Konec algoritmu.");
    case Kind::ClearMarks:
        return tr("Zhasnu zvýraznění v diagramu i ve výpisu.");
    default:
        return {};
    }
}

// A cell as the program names it: p[k], or the held value pp.
QString StepSentence::cellName(int cell) {
    return cell >= 1 ? QStringLiteral("p[%1]").arg(cell) : QStringLiteral("pp");
}

QString StepSentence::operatorSymbol(OpCode code) {
    switch (code) {
    case OpCode::Less:
        return QStringLiteral("<");
    case OpCode::GreaterOrEqual:
        return QStringLiteral(">=");
    case OpCode::LessOrEqual:
        return QStringLiteral("<=");
    case OpCode::Equal:
        return QStringLiteral("=");
    case OpCode::NotEqual:
        return QStringLiteral("<>");
    default:
        return QStringLiteral(">");
    }
}

// A comparison that decides a pair's exchange says what it does with the
// pair; any other says whether it holds.
QString StepSentence::aboutComparison(const StepDescription& step) {
    const bool holds = step.kind == Kind::CompareSwap;
    const bool ofPair = step.decidesExchange && step.cell >= 1 && step.otherCell >= 1;
    const auto filled = [&step](const QString& sentence) {
        return sentence.arg(step.cell).arg(step.otherCell).arg(step.value).arg(step.previousValue);
    };
    if (ofPair && step.comparison == OpCode::Greater) {
        //: %3 and %4 are the values of p[%1] and p[%2].
        return filled(holds ? tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 > %4, proto je prohodím.")
                            : tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 není větší než %4, proto "
                                 "je nechám."));
    }
    if (ofPair && step.comparison == OpCode::Less) {
        return filled(holds ? tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 < %4, proto je prohodím.")
                            : tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 není menší než %4, proto "
                                 "je nechám."));
    }
    //: %1 and %2 name the cells, %3 and %4 are their values, %5 the operator.
    const QString sentence = holds ? tr("Porovnám %1 = %3 a %2 = %4: %3 %5 %4 platí.")
                                   : tr("Porovnám %1 = %3 a %2 = %4: %3 %5 %4 neplatí.");
    return sentence.arg(cellName(step.cell), cellName(step.otherCell), QString::number(step.value),
                        QString::number(step.previousValue), operatorSymbol(step.comparison));
}

// A value moved one cell up the array is shifted; any other move writes one
// cell's number into another.
QString StepSentence::aboutMove(const StepDescription& step) {
    if (step.cell == step.otherCell + 1) {
        return tr("Posunu p[%2] do p[%1]: p[%1] := %3.")
            .arg(step.cell)
            .arg(step.otherCell)
            .arg(step.value);
    }
    return tr("Zapíšu do p[%2] číslo z p[%1]: p[%2] := p[%1] = %3.")
        .arg(step.otherCell)
        .arg(step.cell)
        .arg(step.value);
}

// The steps of a loop over the pairs: %1 is i, %2 is i - 1.
QString StepSentence::aboutPair(const StepDescription& step) {
    const int i = step.loopIndex;
    switch (step.kind) {
    case Kind::LoopStart:
        if (step.loopSkipped) {
            //: %1 is the loop's first index, %2 its last.
            return tr("Cyklus od i = %1 dolů do %2 neproběhne ani jednou.")
                .arg(i - 1)
                .arg(step.loopLast);
        }
        // As the loop's head reads: i := n on entering, i := i - 1 after.
        return tr("i := %1: na řadě je dvojice p[%1] a p[%2].").arg(i).arg(i - 1);
    case Kind::CompareSwap:
    case Kind::CompareKeep:
        return aboutComparison(step);
    case Kind::HoldValue:
        return tr("Odložím p[%1] = %2 do pomocné proměnné: pp := %2.")
            .arg(step.otherCell)
            .arg(step.value);
    case Kind::MoveDown:
        return aboutMove(step);
    case Kind::PutBack:
        return tr("Vrátím odložené číslo do p[%1]: p[%1] := pp = %2.")
            .arg(step.cell)
            .arg(step.value);
    case Kind::NextPair:
        //: %2 is the loop's last index.
        return tr("Konec cyklu: i = %1 je větší než %2, pokračuji další dvojicí.")
            .arg(i)
            .arg(step.loopLast);
    case Kind::PassOver:
        return tr("Konec cyklu: i = %1, průchod polem skončil.").arg(i);
    default:
        return {};
    }
}

QString StepSentence::aboutRun(const StepDescription& step) {
    switch (step.kind) {
    case Kind::ReadValues:
        return tr("Načtu čísla do pole p: %1.").arg(NumberText::write(step.numbers));
    case Kind::ClearSwapFlag:
        //: %1 is the pass's number.
        return step.flag ? tr("Začínám %1. průchod: zmena := true.").arg(step.pass)
                         : tr("Začínám %1. průchod: zmena := false.").arg(step.pass);
    case Kind::MarkSwap:
        return step.flag ? tr("Zapamatuji si, že došlo k záměně: zmena := true.")
                         : tr("Zapíšu zmena := false, i když došlo k záměně.");
    case Kind::NextPass:
        if (step.halt == RunHalt::PassLimit) {
            return tr("Byla v průchodu záměna? Podle zmena ano, i po %1. průchodu: program by "
                      "průchody opakoval bez konce, proto se výpočet zastavil.")
                .arg(step.pass);
        }
        return tr("Byla v průchodu záměna? Ano (zmena = true), proto projdu pole znovu.");
    case Kind::Sorted:
        return tr("Byla v průchodu záměna? Ne (zmena = false), čísla jsou seřazena.");
    case Kind::Print:
        return tr("Vypíšu seřazená čísla: %1.").arg(NumberText::write(step.numbers));
    case Kind::Finish:
        //: %1, %2 and %3 count the passes, the comparisons and the exchanges.
        return tr("Výpočet skončil: %1, %2, %3.")
            .arg(RunStatusText::passes(step.statistics.pass),
                 RunStatusText::comparisons(step.statistics.comparisons),
                 RunStatusText::exchanges(step.statistics.exchanges));
    default:
        return {};
    }
}

// A step that reached outside the array stopped the run there.
QString StepSentence::aboutIndexOutside(const StepDescription& step) {
    if (step.kind == Kind::CompareSwap || step.kind == Kind::CompareKeep) {
        //: %1 is the value of p[%2], %3 the index outside the array.
        return tr("Porovnal bych p[%2] = %1 s p[%3], ale prvek p[%3] v poli p[1..10] není: "
                  "výpočet se zastavil.")
            .arg(step.value)
            .arg(step.cell)
            .arg(step.outsideIndex);
    }
    return tr("Sáhl bych do p[%1], ale prvek p[%1] v poli p[1..10] není: výpočet se zastavil.")
        .arg(step.outsideIndex);
}

QString StepSentence::of(const StepDescription& step) {
    if (step.halt == RunHalt::MissingElement) {
        return aboutIndexOutside(step);
    }
    if (QString sentence = passingOn(step.kind); !sentence.isEmpty()) {
        return sentence;
    }
    if (QString sentence = aboutPair(step); !sentence.isEmpty()) {
        return sentence;
    }
    return aboutRun(step);
}
