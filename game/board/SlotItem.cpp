#include "game/board/SlotItem.h"

namespace quell {

SlotItem::SlotItem() = default;
SlotItem::~SlotItem() = default;

}  // namespace quell
