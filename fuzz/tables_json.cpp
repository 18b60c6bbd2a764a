// Table files are JSON text among the resources, which an update or a modder may change: any text
// must load into each table or fail with a TableLoadError, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/tables/TableAchievementDao.h"
#include "data/tables/TableDailyBonusDao.h"
#include "data/tables/TableDotDao.h"
#include "data/tables/TableItemDao.h"
#include "data/tables/TableLoadError.h"
#include "data/tables/TableNotificationDao.h"
#include "data/tables/TablePageDao.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "data/tables/TableShopDao.h"
#include "data/tables/TableUILayerDao.h"

namespace {

template <class Dao>
void LoadInto(std::string_view text) {
    Dao table;
    try {
        table.LoadData(text);
    } catch (const quell::TableLoadError&) {
        // A clean refusal is what bad text should get.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadInto<quell::TableItemDao>(text);
    LoadInto<quell::TablePageDao>(text);
    LoadInto<quell::TableUILayerDao>(text);
    LoadInto<quell::TableNotificationDao>(text);
    LoadInto<quell::TableShopDao>(text);
    LoadInto<quell::TableDotDao>(text);
    LoadInto<quell::TableDailyBonusDao>(text);
    LoadInto<quell::TableAchievementDao>(text);
    LoadInto<quell::TableRoundDifficultyDao>(text);
    return 0;
}
