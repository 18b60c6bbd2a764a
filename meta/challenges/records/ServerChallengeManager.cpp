/*
 * Keeps one listener registered between OnInit and OnDestroy, whose handler sets the stored
 * "item_recall_numbers" to 0.
 */
#include "meta/challenges/records/ServerChallengeManager.h"

#include "core/events/EventManager.h"
#include "data/storage/StorageManager.h"
#include "services/network/proxies/ProxyMessageName.h"

namespace quell::Server {

std::string ChallengeManager::EventName() {
    return "CS" + ProxyMessageName<ChallengeMessage>();
}

void ChallengeManager::OnInit() {
    Manager::OnInit();
    // A repeated OnInit must not register the handler again; the same flag makes OnDestroy remove
    // only what was added.
    if (listening_) return;
    EventManager::AddEventListener(EventName(), this, &ChallengeManager::OnChallengeMessage);
    listening_ = true;
}

void ChallengeManager::OnDestroy() {
    if (listening_) {
        EventManager::RemoveEventListener(EventName(), this, &ChallengeManager::OnChallengeMessage);
        listening_ = false;
    }
    Manager::OnDestroy();
}

// The arrival alone triggers the reset; the message's content is not read.
void ChallengeManager::OnChallengeMessage(const ChallengeMessage&) {
    StorageManager::Instance().SetChanllengeIntValue("item_recall_numbers", 0);
}

}  // namespace quell::Server
