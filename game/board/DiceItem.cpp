#include "game/board/DiceItem.h"

namespace quell {

DiceItem::DiceItem() = default;
DiceItem::~DiceItem() = default;

}  // namespace quell
