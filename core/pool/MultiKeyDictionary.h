#pragma once

#include <map>

namespace quell {

// A map from T1 to a map from T2 to T3. Item access by the first key creates its inner map.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    // Creates nothing.
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.contains(key2);
    }
};

}  // namespace quell
