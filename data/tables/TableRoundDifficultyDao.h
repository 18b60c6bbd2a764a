#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableRoundDifficulty.h"

namespace quell {

// "Tables/RoundDifficulty{group}.json": difficulty rows by id, as an int and as
// decimal text.
class TableRoundDifficultyDao : public TableDataBase<TableRoundDifficulty> {
protected:
    using TableDataBase<TableRoundDifficulty>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
