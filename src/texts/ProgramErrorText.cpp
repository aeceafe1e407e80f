/*
 * Turns a ProgramError into one translated sentence for the window. message() chooses the frame,
 * either the whole program or one block with the place in its text, and fault() supplies the
 * clause that ends it. The clauses therefore start in lower case and carry no full stop, which the
 * frame adds.
 */
#include "texts/ProgramErrorText.h"

QString ProgramErrorText::message(const ProgramError& error) {
    // Block number 0 stands for the program as a whole, so neither a text nor a place is shown.
    if (error.block == 0) {
        //: A program's fault that is no one block's: %1 says what is wrong.
        return tr("Program: %1.").arg(fault(error));
    }
    //: %1 the block's number, %2 its text, %3 the place in the text counted from 1, %4 what is
    //: wrong.
    return tr("Blok %1 „%2“, %3. znak: %4.")
        .arg(error.block)
        .arg(QString::fromStdString(error.text))
        .arg(error.position + 1)
        .arg(fault(error));
}

QString ProgramErrorText::fault(const ProgramError& error) {
    // Converted once for the cases that quote it; ExpectedSymbol quotes error.expected instead,
    // and several kinds quote nothing.
    const QString found = QString::fromStdString(error.found);
    using Kind = ProgramError::Kind;
    switch (error.kind) {
    case Kind::UnknownCharacter:
        return tr("znak „%1“ v jazyce bloků nic neznamená").arg(found);
    case Kind::UnknownVariable:
        return tr("proměnnou %1 program nemá").arg(found);
    case Kind::ExpectedSymbol:
        return tr("tady má být „%1“").arg(QString::fromStdString(error.expected));
    case Kind::ExpectedNumber:
        return tr("tady má být číslo, proměnná nebo p[index]");
    case Kind::ExpectedCondition:
        return tr("tady má být podmínka");
    case Kind::ExpectedComparison:
        return tr("tady má být porovnání: >, <, >=, <=, = nebo <>");
    case Kind::ExpectedVariable:
        return tr("tady má být proměnná");
    case Kind::NotANumber:
        return tr("%1 není číslo").arg(found);
    case Kind::NotACondition:
        return tr("%1 není podmínka").arg(found);
    case Kind::NeedsIndex:
        return tr("za polem %1 chybí index v [ ]").arg(found);
    case Kind::ReadOnly:
        return tr("do %1 program přiřazovat nesmí").arg(found);
    case Kind::NotAnIndex:
        return tr("%1 nemůže být proměnná cyklu").arg(found);
    case Kind::TooLarge:
        return tr("číslo %1 je příliš velké").arg(found);
    case Kind::TrailingText:
        return tr("příkaz už skončil, „%1“ je navíc").arg(found);
    case Kind::TooComplex:
        return tr("text je vnořený příliš hluboko");
    case Kind::TooLong:
        return tr("text je příliš dlouhý");
    case Kind::TooManyVariables:
        return tr("má příliš mnoho proměnných");
    }
    // Without a default label, a compiler can warn when a new kind has no clause; a value outside
    // the enumeration ends here with an empty one.
    return {};
}
