#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <queue>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/random/SharedRandom.h"
#include "core/random/WeightedPick.h"
#include "core/text/ToText.h"
#include "core/tools/OrvelToolsGeometry.h"
#include "core/tools/OrvelToolsNumbers.h"

namespace engine {
class TypeInfo;
}

namespace quell {

namespace detail {
void LogToolsError(std::string_view message);
}

// The framework's toolbox: collection helpers, random choices from the shared generator, text of
// collections for logs and small conversions. Main thread only; meant for small collections.
class OrvelTools {
public:
    // ---- random choices

    // A uniformly drawn element; `index` says where. Throws std::out_of_range for an empty list.
    template <class List>
    static auto& GetRandom(List& list, int& index) {
        index = SharedRandom::Get().Range(0, static_cast<int>(std::size(list)));
        return list.at(static_cast<std::size_t>(index));
    }

    // Position i with probability weights[i] / total; 0 when every weight is 0, -1 when empty.
    static int GetRandomWithWeight(std::span<const int> weights);

    // The key drawn by its weight, in the dictionary's order. Throws std::out_of_range when the
    // dictionary is empty (there is no key to give).
    template <class Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static typename Map::key_type GetRandomWithWeight(const Map& weightDict) {
        std::vector<typename Map::key_type> keys;
        std::vector<int> weights;
        for (const auto& [key, weight] : weightDict) {
            keys.push_back(key);
            weights.push_back(static_cast<int>(weight));
        }
        const int index = GetRandomWithWeight(weights);
        if (index < 0) throw std::out_of_range("GetRandomWithWeight: no key to draw");
        return keys[static_cast<std::size_t>(index)];
    }

    // ---- collections

    template <class Collection, class Operation>
    static void For(Collection&& collection, Operation&& operation) {
        for (auto&& element : collection) operation(element);
    }

    template <class T, class List>
    static void Inject(std::queue<T>& queue, const List& list, bool Renew = true) {
        if (Renew) queue = std::queue<T>();
        for (const auto& element : list) queue.push(element);
    }

    template <std::ranges::input_range Array>
    static std::vector<std::ranges::range_value_t<Array>> ToList(const Array& array) {
        return {std::ranges::begin(array), std::ranges::end(array)};
    }

    template <std::ranges::input_range Collection>
    static std::vector<std::ranges::range_value_t<Collection>> ToArray(const Collection& col) {
        return {std::ranges::begin(col), std::ranges::end(col)};
    }

    template <std::ranges::input_range Collection, class Operation>
    static auto ToArray(const Collection& col, Operation&& oper) {
        std::vector<
            std::decay_t<std::invoke_result_t<Operation&, std::ranges::range_reference_t<const Collection>>>>
            out;
        for (const auto& element : col) out.push_back(oper(element));
        return out;
    }

    template <std::ranges::input_range Collection, class Operation>
    static auto ToLinkedList(const Collection& col, Operation&& oper) {
        std::list<
            std::decay_t<std::invoke_result_t<Operation&, std::ranges::range_reference_t<const Collection>>>>
            out;
        for (const auto& element : col) out.push_back(oper(element));
        return out;
    }

    // The position of the first element equal to `target`; -1, after the error "没有找到:", if none.
    template <class Collection, class T>
    static int IndexOf(const Collection& col, const T& target) {
        int index = 0;
        for (const auto& element : col) {
            if (element == target) return index;
            ++index;
        }
        detail::LogToolsError("没有找到:");
        return -1;
    }

    template <class List, class T>
    static void Replace(List& list, const T& oldObj, const T& newObj) {
        std::replace(std::begin(list), std::end(list), oldObj, newObj);
    }

    template <class List>
    static void Invert(List& list) {
        std::reverse(std::begin(list), std::end(list));
    }

    // With `save`, removes from A the first occurrence of each element of B and gives A's new
    // contents; without it, gives the elements of A that B lacks and leaves A alone. A null A
    // throws std::invalid_argument("原始容器为空"); a null B gives A unchanged.
    template <class T>
    static std::vector<T> RemoveList(std::vector<T>* A, const std::vector<T>* B, bool save = true) {
        if (!A) throw std::invalid_argument("原始容器为空");
        if (!B) return *A;
        if (save) {
            for (const T& element : *B) {
                auto it = std::find(A->begin(), A->end(), element);
                if (it != A->end()) A->erase(it);
            }
            return *A;
        }
        std::vector<T> kept;
        for (const T& element : *A) {
            if (std::find(B->begin(), B->end(), element) == B->end()) kept.push_back(element);
        }
        return kept;
    }

    // Closes up runs of consecutive equal elements (by `comp` when given) among the first
    // `length`, and gives the new length; the list keeps its size, with stale elements behind.
    template <class T>
    static int RemoveSame(std::vector<T>& array, int length,
                          const std::function<bool(const T&, const T&)>& comp = nullptr) {
        CheckLength(array.size(), length);
        for (int a = length - 1; a >= 1; --a) {
            const auto at = static_cast<std::size_t>(a);
            const bool same = comp ? comp(array[at - 1], array[at]) : array[at - 1] == array[at];
            if (!same) continue;
            std::move(array.begin() + a, array.begin() + length, array.begin() + (a - 1));
            --length;
        }
        return length;
    }

    // Closes the gap at `index` among the first `length` elements and gives the new length; the
    // list keeps its size. Throws std::out_of_range for a negative index.
    template <class T>
    static int RemoveIndex(std::vector<T>& array, int length, int index) {
        if (index >= length) return length;
        if (index == length - 1) return index;
        if (index < 0) throw std::out_of_range("RemoveIndex: negative index");
        CheckLength(array.size(), length);
        std::move(array.begin() + index + 1, array.begin() + length, array.begin() + index);
        return length - 1;
    }

    template <class List, class Add>
    static bool TryAddRange(List& list, const Add* add) {
        if (!add) return false;
        list.insert(std::end(list), std::begin(*add), std::end(*add));
        return true;
    }

    // Appends `add`, making the list first when there is none.
    template <class List>
    static void AddCheckNullList(std::optional<List>& list, typename List::value_type add) {
        if (!list) list.emplace();
        list->push_back(std::move(add));
    }

    // The entry at `index` of the dictionary's order; std::out_of_range outside 0..count-1.
    template <class Map>
    static std::pair<typename Map::key_type, typename Map::mapped_type> GetKeyValuePair(const Map& dic,
                                                                                        int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= dic.size()) {
            throw std::out_of_range("GetKeyValuePair: index out of range");
        }
        auto it = std::next(dic.begin(), index);
        return {it->first, it->second};
    }

    // ---- text of collections

    // "1,2,3"; "List为空" for a null list.
    template <class T>
    static std::string ToStr(const std::vector<T>* list,
                             const std::function<std::string(const T&)>& action = nullptr,
                             std::string_view splitChar = ",", bool changeLine = false) {
        if (!list) return "List为空";
        return Join(*list, action, splitChar, changeLine);
    }

    // The same for an array; "数组为空" for a null one.
    template <class T, std::size_t N>
    static std::string ToStr(const std::array<T, N>* list,
                             const std::function<std::string(const T&)>& action = nullptr,
                             std::string_view splitChar = ",", bool changeLine = false) {
        if (!list) return "数组为空";
        return Join(*list, action, splitChar, changeLine);
    }

    // "[a,1],[b,2]," without an action; with one, its text followed by "," per entry.
    template <class Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static std::string ToStr(
        const Map& dic,
        const std::function<std::string(const typename Map::key_type&, const typename Map::mapped_type&)>&
            action = nullptr,
        bool isIgnoreSpace = false, bool changeLine = false) {
        std::string out;
        for (const auto& [key, value] : dic) {
            if (action) {
                std::string text = action(key, value);
                if (isIgnoreSpace && text.empty()) continue;
                out += text + ",";
            } else {
                out += "[" + ToText(key) + "," + ToText(value) + "],";
            }
            if (changeLine) out += "\n";
        }
        return out;
    }

    // ---- conversions

    // A deep copy (through the copy constructor); null for null.
    template <class T>
    static std::unique_ptr<T> Clone(const T* obj) {
        return obj ? std::make_unique<T>(*obj) : nullptr;
    }

    // Null for null; std::bad_cast when the object is not a T.
    template <class T, class U>
    static T* CastTo(U* obj) {
        if (!obj) return nullptr;
        if constexpr (std::is_convertible_v<U*, T*>) {
            return obj;
        } else {
            T* cast = dynamic_cast<T*>(obj);
            if (!cast) throw std::bad_cast();
            return cast;
        }
    }

    template <class T>
    static T* IfNull(T* value, T* defaultValue = nullptr) {
        return value ? value : defaultValue;
    }

    static int ToInt(bool b) { return b ? 1 : 0; }
    static bool toBool(int i) { return i > 0; }

    // True when the registered base of `testSubType` is `baseType` itself (not a deeper ancestor).
    static bool IsSubClassOf(const engine::TypeInfo* testSubType, const engine::TypeInfo* baseType);

private:
    static void CheckLength(std::size_t size, int length) {
        if (length > 0 && static_cast<std::size_t>(length) > size) {
            throw std::out_of_range("length beyond the list's size");
        }
    }

    template <class Range, class T>
    static std::string Join(const Range& list, const std::function<std::string(const T&)>& action,
                            std::string_view splitChar, bool changeLine) {
        std::string out;
        bool first = true;
        for (const T& element : list) {
            if (!first) {
                out += splitChar;
                if (changeLine) out += "\n";
            }
            first = false;
            out += action ? action(element) : ToText(element);
        }
        return out;
    }
};

}  // namespace quell
