#pragma once

namespace quell {

// The dice, slot and board-layout types that templates name.
void RegisterBoardPieceTypes();

}  // namespace quell
