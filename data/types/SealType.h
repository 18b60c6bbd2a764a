#pragma once

namespace quell {

// What holds a dice in place on the board.
enum class SealType : int { None = 0, IceSeal = 1, ChainSeal = 2, IceAndChainSeal = 3 };

}  // namespace quell
