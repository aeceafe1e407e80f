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

// The steps of a pair: %1 is i, %2 is i - 1.
QString StepSentence::aboutPair(const StepDescription& step) {
    const int i = step.loopIndex;
    switch (step.kind) {
    case Kind::LoopStart:
        // As the loop's head reads: i := n on entering, i := i - 1 after.
        return tr("i := %1: na řadě je dvojice p[%1] a p[%2].").arg(i).arg(i - 1);
    case Kind::CompareSwap:
        //: %3 and %4 are the values of p[i] and p[i-1].
        return tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 > %4, proto je prohodím.")
            .arg(i)
            .arg(i - 1)
            .arg(step.value)
            .arg(step.previousValue);
    case Kind::CompareKeep:
        return tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 není větší než %4, proto je nechám.")
            .arg(i)
            .arg(i - 1)
            .arg(step.value)
            .arg(step.previousValue);
    case Kind::HoldValue:
        return tr("Odložím p[%1] = %2 do pomocné proměnné: pp := %2.").arg(i).arg(step.value);
    case Kind::MoveDown:
        return tr("Posunu p[%2] do p[%1]: p[%1] := %3.").arg(i).arg(i - 1).arg(step.value);
    case Kind::PutBack:
        return tr("Vrátím odložené číslo do p[%1]: p[%1] := pp = %2.").arg(i - 1).arg(step.value);
    case Kind::NextPair:
        return tr("Konec cyklu: i = %1 je větší než 2, pokračuji další dvojicí.").arg(i);
    case Kind::PassOver:
        return tr("Konec cyklu: i = 2, průchod polem skončil.");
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
        return tr("Začínám %1. průchod: zmena := false.").arg(step.pass);
    case Kind::MarkSwap:
        return tr("Zapamatuji si, že došlo k záměně: zmena := true.");
    case Kind::NextPass:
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

// %1 is i, %2 is i - 1, %3 the value the step concerned.
QString StepSentence::aboutFaultyPair(const StepDescription& step) {
    const int i = step.loopIndex;
    const bool reversed = step.fault == ProgramFault::ReversedComparison;
    switch (step.kind) {
    case Kind::LoopStart:
        if (step.loopSkipped) {
            return tr("Cyklus od i = %1 dolů do 2 neproběhne ani jednou.").arg(i - 1);
        }
        break;
    case Kind::CompareSwap:
    case Kind::CompareKeep:
        if (step.halt == RunHalt::MissingElement) {
            return tr("Porovnal bych p[1] = %1 s p[0], ale prvek p[0] v poli p[1..10] není: "
                      "výpočet se zastavil.")
                .arg(step.value);
        }
        if (reversed && step.kind == Kind::CompareSwap) {
            return tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 < %4, proto je prohodím.")
                .arg(i)
                .arg(i - 1)
                .arg(step.value)
                .arg(step.previousValue);
        }
        if (reversed) {
            return tr("Porovnám p[%1] = %3 a p[%2] = %4: %3 není menší než %4, proto je nechám.")
                .arg(i)
                .arg(i - 1)
                .arg(step.value)
                .arg(step.previousValue);
        }
        break;
    case Kind::PutBack:
        if (step.fault == ProgramFault::ExchangeWithoutHeldValue) {
            return tr("Zapíšu do p[%2] číslo z p[%1]: p[%2] := p[%1] = %3.")
                .arg(i)
                .arg(i - 1)
                .arg(step.value);
        }
        break;
    case Kind::NextPair:
        if (step.fault == ProgramFault::LoopDownToOne) {
            return tr("Konec cyklu: i = %1 je větší než 1, pokračuji další dvojicí.").arg(i);
        }
        break;
    default:
        break;
    }
    return {};
}

QString StepSentence::aboutFaultyRun(const StepDescription& step) {
    switch (step.kind) {
    case Kind::ClearSwapFlag:
        if (step.fault == ProgramFault::SwapFlagNeverCleared) {
            return tr("Začínám %1. průchod: zmena := true.").arg(step.pass);
        }
        break;
    case Kind::MarkSwap:
        if (step.fault == ProgramFault::SwapFlagNeverSet) {
            return tr("Zapíšu zmena := false, i když došlo k záměně.");
        }
        break;
    case Kind::NextPass:
        if (step.halt == RunHalt::PassLimit) {
            return tr("Byla v průchodu záměna? Podle zmena ano, i po %1. průchodu: program by "
                      "průchody opakoval bez konce, proto se výpočet zastavil.")
                .arg(step.pass);
        }
        break;
    default:
        break;
    }
    return {};
}

QString StepSentence::of(const StepDescription& step) {
    if (step.fault != ProgramFault::None) {
        if (QString sentence = aboutFaultyPair(step); !sentence.isEmpty()) {
            return sentence;
        }
        if (QString sentence = aboutFaultyRun(step); !sentence.isEmpty()) {
            return sentence;
        }
    }
    if (QString sentence = passingOn(step.kind); !sentence.isEmpty()) {
        return sentence;
    }
    if (QString sentence = aboutPair(step); !sentence.isEmpty()) {
        return sentence;
    }
    return aboutRun(step);
}
