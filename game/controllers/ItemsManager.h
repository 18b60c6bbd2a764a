#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/manager/Manager.h"
#include "data/tables/TableItem.h"
#include "data/tables/TableTypes.h"
#include "data/types/EPropType.h"

namespace quell {

// The boosters the player owns, by kind: saved under "item_data" after every change, and each
// change announced by "PROP_NUMBER_CHANGED" with the kind. Main thread only.
class ItemsManager : public Manager<ItemsManager> {
public:
    static constexpr std::string_view PROP_NUMBER_CHANGED = "PROP_NUMBER_CHANGED";
    // A new player's next-dice boosters.
    static constexpr int kStartNextDiceCount = 2;

    void OnInit() override;

    int GetCount(EPropType kind);
    void AddProp(EPropType kind, int addCount);
    void SetProp(EPropType kind, int count);
    // A linked account's counts from the server; the two lists pair up by index.
    void ResumeProps(const std::vector<EPropType>& kinds, const std::vector<int>& counts);
    // Spends only when enough are owned; the change is announced in every case.
    void UseProp(EPropType kind, int useCount);
    // Kinds without an entry are not considered.
    bool CheckAnyPropCountLessThan(int checkNum) const;
    TableRow<TableItem> GetTableData(EPropType kind) const;

    const std::map<EPropType, int>& PropCounts() const { return propCountDict; }

private:
    void Save() const;

    std::map<EPropType, int> propCountDict;
};

}  // namespace quell
