#pragma once

#include <cstdint>

// An operation of a block's compiled text.
enum class OpCode : std::uint8_t {
    Constant, // operand: the number
    Variable, // operand: the variable's number
    Element,  // takes an index, gives p[index]
    Add,
    Subtract,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    Equal,
    NotEqual,
    And,
    Not,
};
