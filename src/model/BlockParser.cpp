/*
 * Turns the text of a program's blocks into postfix operations, or into a ProgramError for the
 * first fault met. compile frames the program and takes its blocks in order through compileWith,
 * which checks the length, lets readBlock choose the grammar for the block's kind and measures the
 * stack each expression needs. BlockTextReader moves one cursor along the text: conditions are
 * built from comparisons, comparisons from integer terms, and every operation is written after its
 * operands. A fault is thrown as SyntaxStop and caught in compileWith, so callers receive it as a
 * returned value.
 */
#include "model/BlockParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace BlockParser {

namespace {

using Kind = ProgramVariable::Kind;

// A reason the text stops being a statement, thrown from deep in the
// descent and turned into a ProgramError where the block is known.
struct SyntaxStop {
    ProgramError::Kind kind;
    int position = 0;
    std::string found;
    std::string expected;
};

// These words are refused as variable names, even where the program has a variable called so. They
// are matched in lower case only.
constexpr std::array<std::string_view, 8> keywords = {"and", "not", "to",   "downto",
                                                      "do",  "je",  "true", "false"};

// The cast matters: std::isalpha is undefined for a negative char, which a byte of a UTF-8 letter
// can be.
bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isWordPart(char c) {
    return isWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads one block's text by recursive descent, writing the compiled form.
class BlockTextReader {
  public:
    // The reader keeps a reference to the program and a view of the text, so both must outlive it.
    BlockTextReader(const CompiledProgram& program, std::string_view text)
        : m_program(program), m_text(text) {}

    CompiledBlock assignment() {
        CompiledBlock block;
        const int at = position();
        block.variable = variableNamed(word(), at);
        const Kind kind = kindOf(block.variable);
        // The count of numbers can be read in expressions but not assigned.
        if (kind == Kind::ItemCount) {
            stop(ProgramError::Kind::ReadOnly, at, nameOf(block.variable));
        }
        if (kind == Kind::Array) {
            expect("[");
            integer(block.index);
            expect("]");
        }
        expect(":=");
        if (kind == Kind::Flag) {
            condition(block.value);
        } else {
            // integer must stand first in this condition: it reads the right-hand side, and with
            // the operands swapped an assignment to a plain integer would leave its value unread.
            // With p the array and pp the held value, p[j]:=pp moves a cell, while pp:=p[j]+1 does
            // not.
            block.movesCell = integer(block.value) && (kind == Kind::Array || kind == Kind::Held);
        }
        finish();
        return block;
    }

    CompiledBlock decision() {
        CompiledBlock block;
        condition(block.value);
        finish();
        return block;
    }

    // The text starts at the loop variable, as in i:=n downto 2 do: value gets n, last gets 2 and
    // downward is true.
    CompiledBlock loopHead() {
        CompiledBlock block;
        const int at = position();
        block.variable = variableNamed(word(), at);
        // Only a plain integer can run a loop; the count of numbers is refused here too, as it is
        // read-only.
        if (kindOf(block.variable) != Kind::Integer) {
            stop(ProgramError::Kind::NotAnIndex, at, nameOf(block.variable));
        }
        expect(":=");
        integer(block.value);
        if (acceptWord("downto")) {
            block.downward = true;
        } else if (acceptWord("to")) {
            block.downward = false;
        } else {
            fail(ProgramError::Kind::ExpectedSymbol, position(), found(), "downto");
        }
        integer(block.last);
        expectWord("do");
        finish();
        return block;
    }

  private:
    // A condition: terms joined by `and`.
    void condition(BlockExpression& out) {
        // And is written after each further term, so a and b and c becomes a, b, And, c, And and
        // needs no more than two places for flags.
        conditionTerm(out);
        while (acceptWord("and")) {
            conditionTerm(out);
            out.ops.push_back({OpCode::And});
        }
    }

    void conditionTerm(BlockExpression& out) {
        const Nesting nesting(*this);
        // Not takes one term, so it binds closer than and: not a and b means (not a) and b. A
        // comparison is one term, so not i>1 negates the whole of it.
        if (acceptWord("not")) {
            conditionTerm(out);
            out.ops.push_back({OpCode::Not});
            return;
        }
        // A parenthesis groups conditions only; integer expressions have none, so (i+1)>2 is not
        // accepted.
        if (accept("(")) {
            condition(out);
            expect(")");
            return;
        }
        // A flag can be asked as je, its name and a question mark. It compiles to the same
        // operation as the bare name, but here the question mark is required.
        if (acceptWord("je")) {
            flag(out);
            expect("?");
            return;
        }
        if (acceptWord("true") || acceptWord("false")) {
            // Either word may have been accepted, so the text at its start decides: four
            // characters give "true" or "fals", hence 1 or 0.
            out.ops.push_back({OpCode::Constant, m_text.substr(m_lastWordAt, 4) == "true"});
            return;
        }
        skipSpaces();
        const std::size_t save = m_at;
        const std::string name = peekWord();
        // The kind of the first variable settles what follows: a flag is a condition by itself,
        // anything else must begin a comparison. The cursor has not moved yet, so either reader
        // starts at the same word.
        if (!name.empty() && !isKeyword(name) && m_program.program.variableIndex(name) >= 0 &&
            kindOf(m_program.program.variableIndex(name)) == Kind::Flag) {
            flag(out);
            return;
        }
        m_at = save;
        comparison(out);
    }

    void flag(BlockExpression& out) {
        const int at = position();
        const int variable = variableNamed(word(), at);
        if (kindOf(variable) != Kind::Flag) {
            stop(ProgramError::Kind::NotACondition, at, nameOf(variable));
        }
        out.ops.push_back({OpCode::Variable, variable});
    }

    void comparison(BlockExpression& out) {
        const int at = position();
        // An empty condition is reported here; otherwise integerTerm would ask for a number, which
        // says less.
        if (atEnd()) {
            fail(ProgramError::Kind::ExpectedCondition, at, {});
        }
        const bool leftIsCell = integer(out);
        // Symbols of two characters come before their one-character beginnings. If < were tried
        // first, i<=3 would match it and leave =3 as the right side.
        static constexpr std::array<std::pair<std::string_view, OpCode>, 6> relations = {{
            {"<>", OpCode::NotEqual},
            {">=", OpCode::GreaterOrEqual},
            {"<=", OpCode::LessOrEqual},
            {">", OpCode::Greater},
            {"<", OpCode::Less},
            {"=", OpCode::Equal},
        }};
        for (const auto& [symbol, code] : relations) {
            if (accept(symbol)) {
                const bool rightIsCell = integer(out);
                // Only cell against cell counts: p[j]>pp is marked, while i>1 and p[j]>pp+1 are
                // not.
                out.ops.push_back({code, 0, leftIsCell && rightIsCell});
                return;
            }
        }
        fail(ProgramError::Kind::ExpectedComparison, position(), found());
    }

    // An integer expression: terms joined by + and -. True when it is one
    // value cell, p[...] or the held value.
    bool integer(BlockExpression& out) {
        // Operators are written as soon as their right term is read, which groups from the left:
        // i-j+1 becomes i, j, Subtract, 1, Add. There is no sign before a term, so -1 is refused
        // for want of a number.
        bool isCell = integerTerm(out);
        for (;;) {
            if (accept("+")) {
                integerTerm(out);
                out.ops.push_back({OpCode::Add});
            } else if (accept("-")) {
                integerTerm(out);
                out.ops.push_back({OpCode::Subtract});
            } else {
                return isCell;
            }
            // Once something is added or subtracted, the result is no longer the content of one
            // cell.
            isCell = false;
        }
    }

    bool integerTerm(BlockExpression& out) {
        // The depth covers only terms that enclose this one, such as indexes within indexes; it
        // falls again on return, so a long sum does not use it up.
        const Nesting nesting(*this);
        skipSpaces();
        const int at = position();
        if (!atEnd() && std::isdigit(static_cast<unsigned char>(m_text[m_at])) != 0) {
            out.ops.push_back({OpCode::Constant, number()});
            return false;
        }
        const std::string name = word();
        if (name.empty() || isKeyword(name)) {
            fail(ProgramError::Kind::ExpectedNumber, at, name.empty() ? found() : name);
        }
        const int variable = variableNamed(name, at);
        switch (kindOf(variable)) {
        case Kind::Integer:
        case Kind::ItemCount:
            out.ops.push_back({OpCode::Variable, variable});
            return false;
        case Kind::Held:
            out.ops.push_back({OpCode::Variable, variable});
            return true;
        case Kind::Array:
            if (!accept("[")) {
                stop(ProgramError::Kind::NeedsIndex, at, name);
            }
            integer(out);
            expect("]");
            // The index expression is already written, so at run time its result lies on top of
            // the stack and Element replaces it with the cell's value.
            out.ops.push_back({OpCode::Element});
            return true;
        case Kind::Flag:
            break;
        }
        stop(ProgramError::Kind::NotANumber, at, name);
        return false;
    }

    int number() {
        int value = 0;
        const int at = position();
        while (!atEnd() && std::isdigit(static_cast<unsigned char>(m_text[m_at])) != 0) {
            value = value * 10 + (m_text[m_at] - '0');
            ++m_at;
            // Checked after every digit, so value stops growing as soon as it passes the limit,
            // however long the number is. The message still gets the full run of digits.
            if (value > largestNumber) {
                stop(ProgramError::Kind::TooLarge, at, digitsFrom(std::size_t(at)));
            }
        }
        return value;
    }

    std::string digitsFrom(std::size_t at) const {
        std::size_t end = at;
        while (end < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[end])) != 0) {
            ++end;
        }
        return std::string(m_text.substr(at, end - at));
    }

    // The statement is over: a semicolon may end it, nothing may follow.
    void finish() {
        // The result is ignored because the semicolon is optional. A second one counts as trailing
        // text.
        accept(";");
        skipSpaces();
        if (!atEnd()) {
            fail(ProgramError::Kind::TrailingText, position(), std::string(m_text.substr(m_at)));
        }
    }

    // Callers take the position before reading the name, so the error points at the start of the
    // word and not behind it.
    int variableNamed(const std::string& name, int at) {
        if (name.empty() || isKeyword(name)) {
            fail(ProgramError::Kind::ExpectedVariable, at, name.empty() ? found() : name);
        }
        const int variable = m_program.program.variableIndex(name);
        if (variable < 0) {
            stop(ProgramError::Kind::UnknownVariable, at, name);
        }
        return variable;
    }

    Kind kindOf(int variable) const {
        return m_program.program.variables[std::size_t(variable)].kind;
    }
    const std::string& nameOf(int variable) const {
        return m_program.program.variables[std::size_t(variable)].name;
    }

    static bool isKeyword(std::string_view name) {
        return std::find(keywords.begin(), keywords.end(), name) != keywords.end();
    }

    // Only the space character separates; a tab is not skipped and is reported as an unknown
    // character.
    void skipSpaces() {
        while (!atEnd() && m_text[m_at] == ' ') {
            ++m_at;
        }
    }
    bool atEnd() const { return m_at >= m_text.size(); }
    // Skips spaces first, so the position given, counted from 0, is that of the next character
    // that matters. This moves the cursor, but never past anything but spaces.
    int position() {
        skipSpaces();
        return static_cast<int>(m_at);
    }

    // What stands at the cursor, for a message: a word or one character.
    std::string found() {
        skipSpaces();
        if (atEnd()) {
            return {};
        }
        if (isWordStart(m_text[m_at])) {
            return peekWord();
        }
        return std::string(1, m_text[m_at]);
    }

    // Leaves the cursor where it is and skips no spaces; callers that need the next word skip them
    // first.
    std::string peekWord() {
        std::size_t end = m_at;
        while (end < m_text.size() && isWordPart(m_text[end])) {
            ++end;
        }
        return std::string(m_text.substr(m_at, end - m_at));
    }

    // An empty result means no word starts here. The callers turn it into their own error, unless
    // the character is an unknown one, which is reported at once.
    std::string word() {
        skipSpaces();
        m_lastWordAt = m_at;
        if (atEnd() || !isWordStart(m_text[m_at])) {
            checkCharacter();
            return {};
        }
        std::string result = peekWord();
        m_at += result.size();
        return result;
    }

    bool acceptWord(std::string_view keyword) {
        skipSpaces();
        // The whole word is compared, so to does not match the start of total or of a variable
        // named top.
        if (peekWord() != keyword) {
            return false;
        }
        m_lastWordAt = m_at;
        m_at += keyword.size();
        return true;
    }

    void expectWord(std::string_view keyword) {
        if (!acceptWord(keyword)) {
            fail(ProgramError::Kind::ExpectedSymbol, position(), found(), std::string(keyword));
        }
    }

    bool accept(std::string_view symbol) {
        skipSpaces();
        // On a mismatch only spaces have been passed, so a caller can try one symbol after
        // another. The cursor never goes beyond the end of the text, where substr gives an empty
        // view instead of throwing.
        if (m_text.substr(m_at, symbol.size()) != symbol) {
            return false;
        }
        m_at += symbol.size();
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) {
            checkCharacter();
            fail(ProgramError::Kind::ExpectedSymbol, position(), found(), std::string(symbol));
        }
    }

    // A character the language has no use for is named as such wherever it
    // stands.
    void checkCharacter() {
        static constexpr std::string_view known = "[]():=<>+-;?_ ";
        if (!atEnd() && !isWordPart(m_text[m_at]) &&
            known.find(m_text[m_at]) == std::string_view::npos) {
            const auto lead = static_cast<unsigned char>(m_text[m_at]);
            // The first byte of a UTF-8 character tells its length, so the message shows the
            // character whole: 0xC3 gives 2 bytes, 0xE2 gives 3. The length is cut at the end of
            // the text.
            const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            const std::size_t length = std::min(bytes, m_text.size() - m_at);
            stop(ProgramError::Kind::UnknownCharacter, static_cast<int>(m_at),
                 std::string(m_text.substr(m_at, length)));
        }
    }

    // A text that stops being a statement at a character the language has no
    // use for is told so, rather than what was to come instead.
    [[noreturn]] void fail(ProgramError::Kind kind, int at, std::string found,
                           std::string expected = {}) {
        checkCharacter();
        stop(kind, at, std::move(found), std::move(expected));
    }

    // Called directly where the word was read but does not fit, such as an unknown variable; the
    // character at the cursor then has no part in the fault. Being static, it can also be called
    // by Nesting.
    [[noreturn]] static void stop(ProgramError::Kind kind, int at, std::string found,
                                  std::string expected = {}) {
        throw SyntaxStop{kind, at, std::move(found), std::move(expected)};
    }

    // Counts how deep the descent is, so that a text cannot nest without end.
    class Nesting {
      public:
        explicit Nesting(BlockTextReader& reader) : m_reader(reader) {
            if (++m_reader.m_depth > deepestNesting) {
                stop(ProgramError::Kind::TooComplex, m_reader.position(), {});
            }
        }
        ~Nesting() { --m_reader.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

      private:
        BlockTextReader& m_reader;
    };

    const CompiledProgram& m_program;
    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_lastWordAt = 0;
    int m_depth = 0;
};

// How deep the stack gets evaluating the expression.
int stackDepthOf(const BlockExpression& expression) {
    int depth = 0;
    int deepest = 0;
    for (const BlockOp& op : expression.ops) {
        switch (op.code) {
        case OpCode::Constant:
        case OpCode::Variable:
            ++depth;
            break;
        // These replace the top value with another, so the depth stays as it is.
        case OpCode::Element:
        case OpCode::Not:
            break;
        // The remaining operations take two values and leave one. An operation that works
        // otherwise needs a case of its own here, or the depth comes out wrong.
        default:
            --depth;
            break;
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

CompiledBlock readBlock(const CompiledProgram& program, const ProgramBlock& block) {
    BlockTextReader reader(program, block.text);
    switch (block.kind) {
    case BlockKind::Assignment:
        return reader.assignment();
    case BlockKind::Decision:
        return reader.decision();
    case BlockKind::LoopHead:
        return reader.loopHead();
    // A block of another kind has nothing to evaluate: its text is not parsed, and it gets an
    // empty block with variable -1.
    default:
        return {};
    }
}

std::variant<CompiledBlock, ProgramError> compileWith(const CompiledProgram& program, int number) {
    const ProgramBlock& block = program.program.block(number);
    const auto error = [&](ProgramError::Kind kind, int at, std::string found,
                           std::string expected) {
        return ProgramError{kind, number, block.text, at, std::move(found), std::move(expected)};
    };
    // Tested before any reading, so the descent and the int positions only deal with texts of
    // limited length.
    if (static_cast<int>(block.text.size()) > longestText) {
        return error(ProgramError::Kind::TooLong, longestText, {}, {});
    }
    try {
        CompiledBlock compiled = readBlock(program, block);
        // Expressions the block does not use are empty and measure 0. The limit must hold here
        // because the run's stack has a fixed size; the fault belongs to no single character, so
        // position 0 is given.
        for (const BlockExpression* expression :
             {&compiled.index, &compiled.value, &compiled.last}) {
            if (stackDepthOf(*expression) > BlockExpression::stackDepth) {
                return error(ProgramError::Kind::TooComplex, 0, {}, {});
            }
        }
        return compiled;
    } catch (const SyntaxStop& syntax) {
        return error(syntax.kind, syntax.position, syntax.found, syntax.expected);
    }
}

// The first variable of the kind is taken; -1 says that the program has none.
int variableOfKind(const Program& program, Kind kind) {
    for (std::size_t k = 0; k < program.variables.size(); ++k) {
        if (program.variables[k].kind == kind) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

CompiledProgram frame(const Program& program) {
    CompiledProgram compiled;
    compiled.program = program;
    compiled.array = variableOfKind(program, Kind::Array);
    compiled.held = variableOfKind(program, Kind::Held);
    compiled.itemCount = variableOfKind(program, Kind::ItemCount);
    for (int k = 1; k <= program.blockCount(); ++k) {
        // Only the first block that begins a pass is kept, and 0 remains if there is none.
        if (program.block(k).facts.beginsPass && compiled.passStart == 0) {
            compiled.passStart = k;
        }
    }
    return compiled;
}

} // namespace

// Checks a single block against the program's variables; the other blocks' texts are not read, and
// the number of variables is not tested.
std::variant<CompiledBlock, ProgramError> compileBlock(const Program& program, int block) {
    return compileWith(frame(program), block);
}

std::variant<CompiledProgram, ProgramError> compile(const Program& program) {
    CompiledProgram compiled = frame(program);
    if (program.variables.size() > CompiledProgram::mostVariables) {
        // No block is at fault, so the block number is 0. Sixteen variables pass, seventeen do
        // not.
        return ProgramError{ProgramError::Kind::TooManyVariables, 0, {}, 0, {}, {}};
    }
    for (int k = 1; k <= program.blockCount(); ++k) {
        // Passing the half-filled result is fine, as compileWith reads only its program. Blocks
        // are added in order from 1, which puts block k at blocks[k - 1], and the first error ends
        // the work.
        auto block = compileWith(compiled, k);
        if (auto* error = std::get_if<ProgramError>(&block)) {
            return *error;
        }
        compiled.blocks.push_back(std::get<CompiledBlock>(std::move(block)));
    }
    return compiled;
}

} // namespace BlockParser
