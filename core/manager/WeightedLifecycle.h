#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/manager/LogicWeight.h"
#include "engine/scene/SafeCall.h"

namespace quell::lifecycle {

// The weighted lifecycle that the managers and the proxies share, over a registry's two lists:
// `registered` in registration order and `inited` in initialisation order. Entries live for the
// whole run, so the lists keep plain pointers. Every step goes through SafeCall: a step that
// throws is logged with `where`, the entry still counts as done and the walk goes on with the
// next one. Main thread only.

// Runs `step` on a present entry, then appends it; null is skipped.
template <class T, class Entry, class Step>
void Register(std::vector<T*>& registered, Entry* entry, std::string_view where, Step&& step) {
    if (!entry) return;
    engine::SafeCall(where, [&] { step(*entry); });
    registered.push_back(entry);
}

// Each registered entry of at least `weight` that is not initialised yet, in registration order.
// An index walk: an entry registered by a step is initialised in the same pass.
template <class T, class Step>
void InitByWeight(const std::vector<T*>& registered, std::vector<T*>& inited, LogicWeight weight,
                  std::string_view where, Step&& step) {
    for (std::size_t i = 0; i < registered.size(); ++i) {
        T* entry = registered[i];
        if (entry->logicWeight() < weight) continue;
        if (std::find(inited.begin(), inited.end(), entry) != inited.end()) continue;
        engine::SafeCall(where, [&] { step(*entry); });
        inited.push_back(entry);
    }
}

// Each initialised entry of at most `weight`, newest first, which then leaves `inited`. The walk
// goes over the list as it was at the start (a step may register or reset others) and skips an
// entry that a step has reset already.
template <class T, class Step>
void ResetByWeight(std::vector<T*>& inited, LogicWeight weight, std::string_view where, Step&& step) {
    const std::vector<T*> snapshot = inited;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        T* entry = *it;
        if (entry->logicWeight() > weight) continue;
        if (std::find(inited.begin(), inited.end(), entry) == inited.end()) continue;
        engine::SafeCall(where, [&] { step(*entry); });
        std::erase(inited, entry);
    }
}

// `step` on each entry of the list as it was at the start, first to last; an entry reset during
// the walk still hears it.
template <class T, class Step>
void ForEach(const std::vector<T*>& list, std::string_view where, Step&& step) {
    const std::vector<T*> snapshot = list;
    for (T* entry : snapshot) engine::SafeCall(where, [&] { step(*entry); });
}

// As ForEach, last to first.
template <class T, class Step>
void ForEachNewestFirst(const std::vector<T*>& list, std::string_view where, Step&& step) {
    const std::vector<T*> snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        engine::SafeCall(where, [&] { step(**it); });
}

}  // namespace quell::lifecycle
