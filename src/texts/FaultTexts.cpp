#include "texts/FaultTexts.h"

QString FaultTexts::name(ProgramFault fault) {
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        return tr("obrácené porovnání");
    case ProgramFault::SwapFlagNeverCleared:
        return tr("zmena se před průchodem nenastaví na false");
    case ProgramFault::SwapFlagNeverSet:
        return tr("zmena se po záměně nenastaví na true");
    case ProgramFault::LoopDownToOne:
        return tr("cyklus běží až do 1");
    case ProgramFault::LoopStartsBelowN:
        return tr("cyklus začíná od n - 1");
    case ProgramFault::ExchangeWithoutHeldValue:
        return tr("záměna bez pomocné proměnné");
    }
    return tr("správný program");
}

QString FaultTexts::explanation(ProgramFault fault) {
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        return tr("Porovnání je obrácené: dvojice se prohodí, když je p[i] menší než p[i-1], "
                  "takže čísla skončí seřazená vzestupně, od nejmenšího.");
    case ProgramFault::SwapFlagNeverCleared:
        return tr("Před průchodem se zmena nastaví na true místo na false. Na konci každého "
                  "průchodu je pak zmena true, i když se nic neprohodilo, a průchody se "
                  "opakují bez konce; výpočet se proto zastavil sám.");
    case ProgramFault::SwapFlagNeverSet:
        return tr("Po záměně se zmena nastaví na false místo na true. Test „je zmena?“ pak "
                  "po prvním průchodu odpoví ne a výpočet skončí, i když čísla ještě nemusí "
                  "být seřazená.");
    case ProgramFault::LoopDownToOne:
        return tr("Cyklus běží až do i = 1, takže nakonec porovná p[1] s p[0]. Prvek p[0] "
                  "v poli p[1..10] není, proto se výpočet na tomto kroku zastavil.");
    case ProgramFault::LoopStartsBelowN:
        return tr("Cyklus začíná od n - 1 místo od n, takže poslední dvojici p[n], p[n-1] "
                  "nikdy neporovná: číslo v p[n] zůstane, kde bylo.");
    case ProgramFault::ExchangeWithoutHeldValue:
        return tr("Do p[i-1] se zapíše p[i], které už je kopií p[i-1], místo odložené "
                  "hodnoty pp. Jedno číslo se tak ztratí a jiné je v poli dvakrát.");
    }
    return {};
}
