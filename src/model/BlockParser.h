#pragma once

#include "model/BlockCode.h"
#include "model/ProgramError.h"

#include <variant>

// The one parser of the chart's language: assignments (`pp:=p[i];`,
// `zmena:=true;`, `k := k + 1`), conditions (comparisons of integer
// expressions with > < >= <= = <>, `and`, `not`, a flag, `je zmena?`), loop
// heads (`i := n downto 2 do`, `i := 1 to n do`) and index arithmetic with +
// and -. A statement may end with a semicolon.
namespace BlockParser {

// The longest text a block may have, and the deepest nesting in it.
inline constexpr int longestText = 200;
inline constexpr int deepestNesting = 8;
// The largest number a text may write.
inline constexpr int largestNumber = 9999;

// Every block's text compiled, or the first block whose text is not a
// statement of its kind.
std::variant<CompiledProgram, ProgramError> compile(const Program& program);

// Block `block` of the program compiled; blocks whose kind runs no text
// compile to nothing.
std::variant<CompiledBlock, ProgramError> compileBlock(const Program& program, int block);

} // namespace BlockParser
