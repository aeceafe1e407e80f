#pragma once

#include <string>

// Why a block's text is not a statement of the chart's language, and where:
// the texts word it for the reader.
struct ProgramError {
    enum class Kind {
        UnknownCharacter,   // `found` is the character
        UnknownVariable,    // `found` is the name
        ExpectedSymbol,     // `expected` is the symbol that was to come: ":=", "]", "do"
        ExpectedNumber,     // an integer expression was to come
        ExpectedCondition,  // a comparison or a boolean was to come
        ExpectedComparison, // a number stands where a condition is wanted: > < = ... was to come
        ExpectedVariable,   // a variable to assign to or to count with
        NotANumber,         // `found` names a flag or the array where a number is wanted
        NotACondition,      // `found` names a number where a condition is wanted
        NeedsIndex,         // `found` is the array, written without [index]
        ReadOnly,           // `found` is a variable the program cannot assign
        NotAnIndex,         // `found` is no integer variable a loop can count with
        TooLarge,           // `found` is a number larger than any a text may write
        TrailingText,       // the statement is over, `found` follows
        TooComplex,         // nested deeper than a block's text may be
        TooLong,            // longer than any block's text may be
        TooManyVariables,
    };

    Kind kind = Kind::UnknownCharacter;
    // The block whose text it is, its text, and the place in it (from 0).
    int block = 0;
    std::string text;
    int position = 0;
    std::string found;
    std::string expected;

    friend bool operator==(const ProgramError&, const ProgramError&) = default;
};
