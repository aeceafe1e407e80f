/*
 * Turns typed text into the numbers of a run, or into the reason why it cannot be one, and writes
 * numbers back as text. read() splits the text into items and checks them from left to right,
 * stopping at the first fault. A refusal carries no numbers but the fault and its two wordings, a
 * full sentence and a clause for the command line. The limits come from RunNumbers, while the
 * messages spell them out, so a changed limit needs new texts as well.
 */
#include "texts/NumberText.h"

#include "model/RunNumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace NumberText {

namespace {

// An item longer than this is cut short in a message, so that the sentence
// still fits a line however much was pasted.
constexpr int longestQuotedItem = 12;

// The ellipsis counts towards the limit: an item of 13 characters is shown as its first 11 and the
// ellipsis, 12 in all.
QString quoted(const QString& item) {
    const QString shown =
        item.size() > longestQuotedItem ? item.left(longestQuotedItem - 1) + QChar(0x2026) : item;
    //: Quotation marks around a number as it was typed.
    return QCoreApplication::translate("NumberText", "„%1“").arg(shown);
}

bool isSeparator(QChar c) {
    return c.isSpace() || c == ',' || c == ';';
}

// Separators in a row count as one, and those at either end are ignored, so no item is ever empty:
// "1,, 2;" gives "1" and "2".
QStringList items(const QString& text) {
    QStringList result;
    QString item;
    for (const QChar c : text) {
        if (!isSeparator(c)) {
            item += c;
        } else if (!item.isEmpty()) {
            result << item;
            item.clear();
        }
    }
    // The last item usually has no separator after it to close it.
    if (!item.isEmpty()) {
        result << item;
    }
    return result;
}

// A whole number: an optional sign and the digits 0 to 9. Its value stops
// growing past 99, which is all a range check needs.
std::optional<int> wholeNumber(const QString& item) {
    const bool negative = item.startsWith('-');
    const int firstDigit = negative || item.startsWith('+') ? 1 : 0;
    // A sign alone, such as "-", has no digits and is no number.
    if (item.size() == firstDigit) {
        return std::nullopt;
    }
    int value = 0;
    for (int k = firstDigit; k < item.size(); ++k) {
        const char16_t c = item.at(k).unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Capping at each digit keeps a long item from overflowing the int and still leaves it out
        // of range: with 99 as the largest, "12345" goes 1, 12, 100, 100, 100.
        value = std::min(value * 10 + (c - u'0'), RunNumbers::largest + 1);
    }
    return negative ? -value : value;
}

// The item comes already quoted. Fault::None gives an empty text.
QString sentence(Reading::Fault fault, const QString& item) {
    using Fault = Reading::Fault;
    switch (fault) {
    case Fault::NoNumbers:
        return QCoreApplication::translate(
            "NumberText", "Zadejte 2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou "
                          "nebo středníkem.");
    case Fault::OneNumber:
        return QCoreApplication::translate(
                   "NumberText", "Zadané je jen jedno číslo, %1: třídit se dají 2 až 10 čísel.")
            .arg(item);
    case Fault::TooMany:
        return QCoreApplication::translate("NumberText", "Čísel je víc než deset: %1 je jedenácté.")
            .arg(item);
    case Fault::NotWhole:
        return QCoreApplication::translate("NumberText", "%1 není celé číslo od 0 do 99.")
            .arg(item);
    case Fault::OutOfRange:
        return QCoreApplication::translate("NumberText", "Číslo %1 leží mimo rozsah 0 až 99.")
            .arg(item);
    case Fault::None:
        break;
    }
    return {};
}

// The command line states the rule after a colon, in a clause of its own.
QString clause(Reading::Fault fault, const QString& item) {
    using Fault = Reading::Fault;
    switch (fault) {
    case Fault::NoNumbers:
        return QCoreApplication::translate("NumberText",
                                           "chybí čísla, třídí se 2 až 10 celých čísel od 0 do 99");
    case Fault::OneNumber:
        return QCoreApplication::translate("NumberText",
                                           "jen jedno číslo, %1, třídí se 2 až 10 čísel")
            .arg(item);
    case Fault::TooMany:
        return QCoreApplication::translate("NumberText", "víc než deset čísel, %1 je jedenácté")
            .arg(item);
    case Fault::NotWhole:
        return QCoreApplication::translate("NumberText", "%1 není celé číslo od 0 do 99").arg(item);
    case Fault::OutOfRange:
        return QCoreApplication::translate("NumberText", "číslo %1 leží mimo rozsah 0 až 99")
            .arg(item);
    case Fault::None:
        break;
    }
    return {};
}

// Builds both wordings from the same shortened item. A fault without an item passes none, and its
// texts have no place for one.
Reading refused(Reading::Fault fault, const QString& item = {}) {
    const QString shown = item.isEmpty() ? QString() : quoted(item);
    return {{}, fault, sentence(fault, shown), clause(fault, shown)};
}

} // namespace

Reading read(const QString& text) {
    using Fault = Reading::Fault;
    const QStringList found = items(text);
    Reading reading;
    for (const QString& item : found) {
        // Checked before the item is parsed, so one item too many is reported as such even when it
        // is not a number.
        if (static_cast<int>(reading.numbers.size()) == RunNumbers::most) {
            return refused(Fault::TooMany, item);
        }
        const std::optional<int> number = wholeNumber(item);
        if (!number) {
            return refused(Fault::NotWhole, item);
        }
        if (*number < RunNumbers::smallest || *number > RunNumbers::largest) {
            return refused(Fault::OutOfRange, item);
        }
        // Repeated numbers are kept, in the order typed: "5 5" is a run of two.
        reading.numbers.push_back(*number);
    }
    if (found.isEmpty()) {
        return refused(Fault::NoNumbers);
    }
    // Reached only when each item was a valid number, so a lone "abc" is refused as not whole, and
    // a lone "5" here. The list is not empty at this point, so its first item exists.
    if (found.size() < RunNumbers::fewest) {
        return refused(Fault::OneNumber, found[0]);
    }
    return reading;
}

// Uses a space, one of the separators read() splits at, so numbers within the limits read back
// unchanged.
QString write(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers) {
        texts << QString::number(number);
    }
    return texts.join(' ');
}

} // namespace NumberText
