#pragma once

#include <string>
#include <tuple>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A page of "Tables/Page.json", found by its id. The page framework defines the flags' use.
struct TablePage : TableRecord<TablePage> {
    std::string id;          // the page id by which pages are opened
    std::string ResourceID;  // the page template's resource path
    std::string CSharpCtrl;  // the controller class that runs the page
    std::string LuaCtrl;     // carried in the file, not used
    int layer = 0;           // id of the TableUILayer row the page opens on
    int pileType = 0;        // 1: opening the page closes the other shown pages of its layer
    int pileMutexed = 0;     // carried in the file, not used
    int loadingClose = 0;
    int screenFit = 0;

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TablePage::id},
                          TableField{"ResourceID", &TablePage::ResourceID},
                          TableField{"CSharpCtrl", &TablePage::CSharpCtrl},
                          TableField{"LuaCtrl", &TablePage::LuaCtrl},
                          TableField{"layer", &TablePage::layer},
                          TableField{"pileType", &TablePage::pileType},
                          TableField{"pileMutexed", &TablePage::pileMutexed},
                          TableField{"loadingClose", &TablePage::loadingClose},
                          TableField{"screenFit", &TablePage::screenFit}};
    }
};

}  // namespace quell
