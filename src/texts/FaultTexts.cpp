/*
 * Looks a fault up among the planted ones and shows its words; a fault with no entry there is
 * named as the correct program and has an empty explanation.
 */
#include "texts/FaultTexts.h"

#include "model/TaughtProgram.h"
#include "texts/ProgramWordsText.h"

QString FaultTexts::name(ProgramFault fault) {
    if (const PlantedFault* planted = TaughtProgram::planted(fault)) {
        return ProgramWordsText::shown(planted->name);
    }
    return tr("správný program");
}

QString FaultTexts::explanation(ProgramFault fault) {
    if (const PlantedFault* planted = TaughtProgram::planted(fault)) {
        return ProgramWordsText::shown(planted->explanation);
    }
    return {};
}
