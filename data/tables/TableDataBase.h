#pragma once

#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/ITableData.h"
#include "data/tables/StaticTableDao.h"
#include "data/tables/TableLoadError.h"
#include "data/tables/TableTextSource.h"
#include "data/tables/TableTypes.h"

namespace quell {

class BinarySerializer;

// A table of records of type T: the records in file order plus maps by integer and by text key.
// Each table class reads its file in Deserialize and puts each record under its keys.
//   TableItemDao items;
//   items.LoadDataFile("Tables/Item.json");  // throws TableLoadError
//   if (auto hammer = items.GetById(2)) ...
template <class T>
class TableDataBase : public ITableData {
public:
    using Row = TableRow<T>;
    using List = TableList<T>;
    using IntMap = TableIntMap<T>;
    using TextMap = TableTextMap<T>;
    using IndexMap = TableIndexMap<T>;

    // Separator of packed list cells.
    static constexpr std::array<std::string_view, 1> ARR_SEP{"&&"};

    TableDataBase() = default;
    TableDataBase(const TableDataBase&) = delete;
    TableDataBase& operator=(const TableDataBase&) = delete;

    // Reads the file through the game's assets, loads it and registers the table. Throws
    // TableLoadError, naming the file, when it is missing or malformed.
    void LoadDataFile(std::string_view path);

    using ITableData::LoadData;
    // Replaces the records and keys by those of the text and builds the indexes. On a failure the
    // table keeps what it had and TableLoadError is thrown.
    void LoadData(std::string_view text) override;

    Row GetById(std::string_view id) const { return Find(*cachePrimary, id); }
    Row GetById(int id) const { return Find(*cachePrimaryInt, id); }
    List GetByOneIndex(std::string_view index) const { return Find(*cacheOneIndex, index); }
    List GetByOneIndex(int index) const { return GetByOneIndex(std::to_string(index)); }
    List GetByTwoIndex(std::string_view index1, std::string_view index2) const {
        return Find(*cacheTwoIndex, GetUnionKey(index1, index2));
    }
    List GetByTwoIndex(int index1, int index2) const {
        return GetByTwoIndex(std::to_string(index1), std::to_string(index2));
    }
    Row GetOneByTwoIndex(int index1, int index2) const {
        List found = GetByTwoIndex(index1, index2);
        return found.empty() ? nullptr : found.front();
    }
    const List& GetAll() const { return *cacheList; }

    const List& CacheList() const { return *cacheList; }
    const IntMap& CachePrimaryInt() const { return *cachePrimaryInt; }
    const TextMap& CachePrimary() const { return *cachePrimary; }
    const IndexMap& CacheOneIndex() const { return *cacheOneIndex; }
    const IndexMap& CacheTwoIndex() const { return *cacheTwoIndex; }

    // Hands the registry this table's current list and key maps.
    void Register() const {
        StaticTableDao<T>::list = cacheList;
        StaticTableDao<T>::dicKeyInt = cachePrimaryInt;
        StaticTableDao<T>::dicKeyString = cachePrimary;
    }

    static std::string GetUnionKey(std::string_view key1, std::string_view key2) {
        std::string key(key1);
        key += '|';
        key += key2;
        return key;
    }
    // A packed cell split on "&&"; empty pieces are kept.
    static std::vector<std::string> ParseData(std::string_view text);
    // The same split, each piece read as a number; throws TableLoadError on a piece that is not one.
    template <class V>
    requires(std::is_arithmetic_v<V> &&
             !std::is_same_v<V, bool>) static std::vector<V> ParseData(std::string_view text);

    virtual std::string GetFileName() const { return ""; }

protected:
    virtual void AddPrimaryIndex(const Row& row) { (void)row; }
    virtual void AddOneIndex(const Row& row) { (void)row; }
    virtual void AddTwoIndex(const Row& row) { (void)row; }
    // Tables come from JSON only: the binary form yields no record.
    virtual Row Deserialize(BinarySerializer& serializer, int& length) {
        (void)serializer;
        length = 0;
        return nullptr;
    }
    virtual void Deserialize(std::string_view text) = 0;
    virtual void BuildIndex();

    // Key rules of Deserialize; a key already present throws TableLoadError.
    void AddIntKey(int key, const Row& row);
    void AddTextKey(std::string key, const Row& row);
    void Append(Row row) { cacheList->push_back(std::move(row)); }

private:
    template <class Map, class Key>
    static typename Map::mapped_type Find(const Map& map, const Key& key) {
        auto found = map.find(key);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }

    std::shared_ptr<List> cacheList = std::make_shared<List>();
    std::shared_ptr<IntMap> cachePrimaryInt = std::make_shared<IntMap>();
    std::shared_ptr<TextMap> cachePrimary = std::make_shared<TextMap>();
    std::shared_ptr<IndexMap> cacheOneIndex = std::make_shared<IndexMap>();
    std::shared_ptr<IndexMap> cacheTwoIndex = std::make_shared<IndexMap>();
};

template <class T>
void TableDataBase<T>::LoadDataFile(std::string_view path) {
    std::optional<std::string> text = LoadTableFileText(path);
    if (!text) throw TableLoadError(std::string(path) + ": no such table file");
    try {
        LoadData(*text);
    } catch (const TableLoadError& error) {
        throw TableLoadError(std::string(path) + ": " + error.what());
    }
    Register();
}

template <class T>
void TableDataBase<T>::LoadData(std::string_view text) {
    // The registry may still hold the previous containers, so fresh ones are filled, never those.
    auto previous = std::tuple{cacheList, cachePrimaryInt, cachePrimary, cacheOneIndex, cacheTwoIndex};
    cacheList = std::make_shared<List>();
    cachePrimaryInt = std::make_shared<IntMap>();
    cachePrimary = std::make_shared<TextMap>();
    try {
        Deserialize(text);
        BuildIndex();
    } catch (...) {
        std::tie(cacheList, cachePrimaryInt, cachePrimary, cacheOneIndex, cacheTwoIndex) = previous;
        throw;
    }
}

template <class T>
void TableDataBase<T>::BuildIndex() {
    cacheOneIndex = std::make_shared<IndexMap>();
    cacheTwoIndex = std::make_shared<IndexMap>();
    for (const Row& row : *cacheList) {
        AddPrimaryIndex(row);
        AddOneIndex(row);
        AddTwoIndex(row);
    }
}

template <class T>
void TableDataBase<T>::AddIntKey(int key, const Row& row) {
    if (!cachePrimaryInt->emplace(key, row).second)
        throw TableLoadError("duplicate key " + std::to_string(key));
}

template <class T>
void TableDataBase<T>::AddTextKey(std::string key, const Row& row) {
    auto [at, added] = cachePrimary->emplace(std::move(key), row);
    if (!added) throw TableLoadError("duplicate key \"" + at->first + "\"");
}

template <class T>
std::vector<std::string> TableDataBase<T>::ParseData(std::string_view text) {
    std::vector<std::string> pieces;
    const std::string_view sep = ARR_SEP[0];
    std::size_t start = 0;
    for (std::size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

template <class T>
template <class V>
requires(std::is_arithmetic_v<V> &&
         !std::is_same_v<V, bool>) std::vector<V> TableDataBase<T>::ParseData(std::string_view text) {
    std::vector<V> values;
    for (const std::string& piece : ParseData(text)) {
        V value{};
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec != std::errc() || end != piece.data() + piece.size())
            throw TableLoadError("\"" + piece + "\" in the cell \"" + std::string(text) + "\" is no number");
        values.push_back(value);
    }
    return values;
}

}  // namespace quell
