#pragma once

#include <vector>

#include "core/pool/ObjectPool.h"

namespace quell {

// Scratch lists to borrow while a mesh is rewritten and give back afterwards, one pool per element
// type. A released list comes back empty; the pool owns every list and lends pointers.
template <class T>
class UGUIListPool {
public:
    static std::vector<T>* Get() { return s_ListPool().Get(); }
    static void Release(std::vector<T>* toRelease) { s_ListPool().Release(toRelease); }

private:
    static ObjectPool<std::vector<T>>& s_ListPool() {
        static ObjectPool<std::vector<T>> pool(
            {}, [](std::vector<T>* list) { list->clear(); }, {}, {}, true);
        return pool;
    }
};

}  // namespace quell
