/*
 * Keeps raw, non-owning pointers to the pools and sweeps them by index, to shrink them from the
 * slow update or to call DestroyPool on reset. walking_ counts the sweeps in progress: while it is
 * above zero a departing pool is only blanked, so the indices stay put, and Compact drops the
 * blanks once no sweep runs.
 */
#include "core/pool/ObjectPoolManager.h"

#include <algorithm>

#include "core/pool/IPool.h"
#include "engine/app/Time.h"
#include "engine/scene/SafeCall.h"

namespace quell {

ObjectPoolManager::ObjectPoolManager() {
    existing_ = this;
}

ObjectPoolManager::~ObjectPoolManager() {
    // A later instance may have taken over existing_, and then it must stay.
    if (existing_ == this) existing_ = nullptr;
}

void ObjectPoolManager::AddToPoolList(IPool* pool) {
    if (pool) m_poolList.push_back(pool);
}

void ObjectPoolManager::RemoveFromPoolList(IPool* pool) {
    std::replace(m_poolList.begin(), m_poolList.end(), pool, static_cast<IPool*>(nullptr));
    Compact();
}

void ObjectPoolManager::ReleaseAllPool() {
    ++walking_;
    // Index walk: a pool made while another is destroyed is appended and released too.
    for (std::size_t i = 0; i < m_poolList.size(); ++i) {
        if (IPool* pool = m_poolList[i])
            engine::SafeCall("ObjectPoolManager DestroyPool", [&] { pool->DestroyPool(); });
    }
    --walking_;
    m_poolList.clear();
}

void ObjectPoolManager::OnInit() {
    ManagerBase::OnInit();
    // Starts the interval at initialisation, so the first shrink waits at least CHECKCD seconds
    // instead of coming with the first update.
    m_lastCheckTime = static_cast<float>(engine::Time::unscaledTime());
}

void ObjectPoolManager::OnReset() {
    ManagerBase::OnReset();
    ReleaseAllPool();
}

void ObjectPoolManager::OnSlowUpdate(float) {
    const float now = static_cast<float>(engine::Time::unscaledTime());
    // With the last check at 10, an update at 129 returns here and one at 130 sweeps.
    if (now - m_lastCheckTime < static_cast<float>(CHECKCD)) return;
    ++walking_;
    for (std::size_t i = 0; i < m_poolList.size(); ++i) {
        if (IPool* pool = m_poolList[i])
            engine::SafeCall("ObjectPoolManager CheckShrink", [&] { pool->CheckShrink(); });
    }
    --walking_;
    Compact();
    m_lastCheckTime = now;
}

std::size_t ObjectPoolManager::poolCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_poolList.begin(), m_poolList.end(), [](IPool* p) { return p; }));
}

void ObjectPoolManager::Compact() {
    if (walking_ == 0) std::erase(m_poolList, nullptr);
}

}  // namespace quell
