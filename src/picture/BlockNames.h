#pragma once

#include "model/ProgramFault.h"

#include <QString>

// The chart's blocks in words, for the hint and for screen readers: the
// kind of symbol and what the block says, as "přiřazení „zmena:=false“".
namespace BlockNames {

QString name(int block, int itemCount);
// The block's words on one line, as the chart beside the listing shows
// them ("pp:=p[i];") in the program with the fault; empty for a block
// without words.
QString chartWords(int block, int itemCount, ProgramFault fault = ProgramFault::None);

} // namespace BlockNames
