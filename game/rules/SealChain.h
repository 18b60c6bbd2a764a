#pragma once

#include "data/types/SealType.h"

namespace quell {

// One cell of a preset chain-mode board: the dice's value and its seal.
struct SealChain {
    SealChain(int number, SealType sealType) : number(number), sealType(sealType) {}

    int number = 0;
    SealType sealType = SealType::None;
};

}  // namespace quell
