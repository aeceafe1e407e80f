/*
 * Maps a planted fault to its number, to the block and listing line it alters, and to the changed
 * behaviour of the loop bound and the comparison. A result of 0 for a block or line means that
 * nothing is altered, as real ones count from 1.
 */
#include "model/ProgramFault.h"

namespace ProgramFaults {

std::optional<ProgramFault> fromNumber(int number) {
    // Both ends are accepted: 0 is the fault-free program and count the last fault.
    if (number < 0 || number > count) {
        return std::nullopt;
    }
    return static_cast<ProgramFault>(number);
}

int number(ProgramFault fault) {
    return static_cast<int>(fault);
}

int faultyBlock(ProgramFault fault) {
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        return 5;
    case ProgramFault::SwapFlagNeverCleared:
        return 3;
    case ProgramFault::SwapFlagNeverSet:
        return 11;
    case ProgramFault::LoopDownToOne:
    case ProgramFault::LoopStartsBelowN:
        return 4;
    case ProgramFault::ExchangeWithoutHeldValue:
        return 10;
    }
    return 0;
}

int faultyListingLine(ProgramFault fault) {
    switch (fault) {
    case ProgramFault::None:
        break;
    case ProgramFault::ReversedComparison:
        return 10;
    case ProgramFault::SwapFlagNeverCleared:
        return 8;
    case ProgramFault::SwapFlagNeverSet:
        return 15;
    case ProgramFault::LoopDownToOne:
    case ProgramFault::LoopStartsBelowN:
        return 9;
    case ProgramFault::ExchangeWithoutHeldValue:
        return 14;
    }
    return 0;
}

int loopLast(ProgramFault fault) {
    return fault == ProgramFault::LoopDownToOne ? 1 : 2;
}

bool exchangesPair(ProgramFault fault, int value, int previousValue) {
    // Equal values are not exchanged in either case. For value 3 after previousValue 7, the right
    // program leaves the pair and the reversed one exchanges it.
    return fault == ProgramFault::ReversedComparison ? value < previousValue
                                                     : value > previousValue;
}

} // namespace ProgramFaults
