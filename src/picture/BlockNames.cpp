/*
 * Puts a chart block into words by asking SortChart for the block as drawn and reading its symbol,
 * number and three text lines. One function leads with the kind of symbol and uses the
 * construction wording; the other gives just the block's text in the listing's wording, with a
 * program fault applied. Both return an empty string when SortChart has no such block.
 */
#include "picture/BlockNames.h"

#include "flowchart/SortChart.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using SortChart::Symbol;

QString blockKindName(Symbol symbol) {
    switch (symbol) {
    case Symbol::StartTerminal:
        return QCoreApplication::translate("BlockNames", "začátek programu");
    case Symbol::EndTerminal:
        return QCoreApplication::translate("BlockNames", "konec programu");
    case Symbol::Process:
        return QCoreApplication::translate("BlockNames", "přiřazení");
    case Symbol::Subroutine:
        return QCoreApplication::translate("BlockNames", "podprogram");
    case Symbol::Output:
        return QCoreApplication::translate("BlockNames", "výstup");
    case Symbol::ConnectorIn:
    case Symbol::ConnectorOut:
        return QCoreApplication::translate("BlockNames", "spojka");
    case Symbol::Decision:
        return QCoreApplication::translate("BlockNames", "rozhodování");
    case Symbol::LoopStart:
        return QCoreApplication::translate("BlockNames", "začátek cyklu");
    case Symbol::LoopEnd:
        return QCoreApplication::translate("BlockNames", "konec cyklu");
    }
    // A symbol matching no case gets an empty name.
    return {};
}

} // namespace

QString BlockNames::name(int block, int itemCount) {
    const auto drawn = SortChart::sortBlock(block, itemCount, SortChart::Wording::Construction);
    if (!drawn) {
        return {};
    }
    const QString kind = blockKindName(drawn->symbol);
    // A nonzero number is enough to identify the block, so it wins over any text: a connector
    // numbered 2 becomes "spojka 2".
    if (drawn->number != 0) {
        return QStringLiteral("%1 %2").arg(kind).arg(drawn->number);
    }
    QStringList words;
    for (const QString& text : {drawn->topText, drawn->middleText, drawn->bottomText}) {
        // Blank lines are dropped and runs of spaces collapsed, so padding used in the drawing
        // does not reach the sentence.
        if (!text.trimmed().isEmpty()) {
            words << text.simplified();
        }
    }
    // A loop end gives its kind alone even when it has words. Otherwise kind and words are filled
    // in by one arg call, so a percent sign in the block's text is not taken for a placeholder.
    if (words.isEmpty() || drawn->symbol == Symbol::LoopEnd) {
        return kind;
    }
    //: A block in words: its kind, then what it says in quotes.
    return QCoreApplication::translate("BlockNames", "%1 „%2“")
        .arg(kind, words.join(QLatin1Char(' ')));
}

QString BlockNames::chartWords(int block, int itemCount, ProgramFault fault) {
    const auto drawn = SortChart::sortBlock(block, itemCount, SortChart::Wording::Listing, fault);
    if (!drawn) {
        return {};
    }
    QStringList words;
    for (const QString& text : {drawn->topText, drawn->middleText, drawn->bottomText}) {
        if (!text.trimmed().isEmpty()) {
            words << text.simplified();
        }
    }
    return words.join(QLatin1Char(' '));
}
