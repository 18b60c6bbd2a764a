/*
 * Keeps one table for the whole process, from event name to listeners that share a single
 * signature. Adding needs OnListenerAdding before Append; removing needs OnListenerRemoving, then
 * RemoveLast, then OnListenerRemoved. Snapshot provides the listeners to call. Nothing here locks
 * the table, so its users must not touch it from several threads at once.
 */
#include "core/events/EventManager.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/object/Log.h"

namespace quell {

namespace {

// The signature is set when the entry is made and stays until the entry is erased; the two names
// serve only the error messages.
struct ListenerList {
    std::type_index signature;
    std::string shortName;
    std::string fullName;
    std::vector<std::shared_ptr<const ListenerBase>> listeners;
};

// A name with no listeners has no entry.
std::map<std::string, ListenerList, std::less<>>& ListenerDic() {
    // std::less<> lets find take a string_view without building a string.
    static std::map<std::string, ListenerList, std::less<>> dic;
    return dic;
}

ListenerList* Find(std::string_view eventID) {
    auto& dic = ListenerDic();
    auto it = dic.find(eventID);
    return it == dic.end() ? nullptr : &it->second;
}

}  // namespace

void EventManager::PruneGone(std::string_view eventID) {
    auto& dic = ListenerDic();
    auto it = dic.find(eventID);
    if (it == dic.end()) return;
    // Listeners whose owner was destroyed leave the table here, not at the moment the owner dies.
    std::erase_if(it->second.listeners, [](const auto& listener) { return listener->IsGone(); });
    if (it->second.listeners.empty()) dic.erase(it);
}

void EventManager::OnListenerAdding(std::string_view eventID, const Signature& signature) {
    // Pruning first frees a name whose listeners are all gone, so it can be taken again with a
    // different signature.
    PruneGone(eventID);
    auto& dic = ListenerDic();
    auto it = dic.find(eventID);
    if (it == dic.end()) {
        // The entry starts with no listeners, so Append has to follow.
        dic.emplace(std::string(eventID),
                    ListenerList{signature.type, signature.shortName, signature.fullName, {}});
        return;
    }
    if (it->second.signature != signature.type) {
        throw EventSignatureError(
            fmt::format("Try to add not correct event {}. Current type is {}, adding type is {}.", eventID,
                        it->second.shortName, signature.shortName));
    }
}

bool EventManager::OnListenerRemoving(std::string_view eventID, const Signature& signature) {
    PruneGone(eventID);
    const ListenerList* list = Find(eventID);
    // False means that the name has no live listener and there is nothing to remove.
    if (!list) return false;
    if (list->signature != signature.type) {
        throw EventSignatureError(
            fmt::format("Remove listener {}\" failed, Current type is {}, adding type is {}.", eventID,
                        list->fullName, signature.fullName));
    }
    return true;
}

void EventManager::OnListenerRemoved(std::string_view eventID) {
    auto& dic = ListenerDic();
    auto it = dic.find(eventID);
    if (it != dic.end() && it->second.listeners.empty()) dic.erase(it);
}

void EventManager::Append(std::string_view eventID, std::shared_ptr<const ListenerBase> listener) {
    // Find's result is used untested: OnListenerAdding must have made the entry just before.
    Find(eventID)->listeners.push_back(std::move(listener));
}

void EventManager::RemoveLast(std::string_view eventID, const ListenerKey& key) {
    ListenerList* list = Find(eventID);
    if (!list) return;
    auto& listeners = list->listeners;
    auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                             [&](const auto& listener) { return listener->key() == key; });
    // A reverse iterator's base() lies one past its element, hence the std::next. With A, B, A and
    // key A, this erases index 2 and keeps the first A. An emptied list stays until
    // OnListenerRemoved.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

EventManager::Listeners EventManager::Snapshot(std::string_view eventID, const Signature& signature) {
    const ListenerList* list = Find(eventID);
    if (!list || list->listeners.empty()) return {};
    if (list->signature != signature.type) {
        engine::Log::Error("Event Listener is Null");
        return {};
    }
    // Returned as a copy, so listeners may add or remove others while the caller walks it. Gone
    // listeners are not pruned here and may be among them.
    return list->listeners;
}

bool EventManager::HasEventListener(std::string_view eventID) {
    PruneGone(eventID);
    const ListenerList* list = Find(eventID);
    return list && !list->listeners.empty();
}

bool EventManager::HasEventListener(std::string_view eventID, const EventHandler<>& handler) {
    PruneGone(eventID);
    const ListenerList* list = Find(eventID);
    if (!list) return false;
    return std::any_of(list->listeners.begin(), list->listeners.end(),
                       [&](const auto& listener) { return listener->key() == handler.key(); });
}

void EventManager::ClearListener() {
    ListenerDic().clear();
}

}  // namespace quell
