#pragma once

#include <cstddef>
#include <vector>

#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"

namespace quell {

class IPool;

// The registry of every object pool: asks them all to shrink every CHECKCD seconds of unscaled
// time and destroys their idle elements when the game resets.
class ObjectPoolManager : public Manager<ObjectPoolManager>, public ISlowUpdate {
public:
    static constexpr int CHECKCD = 120;

    ObjectPoolManager();
    ~ObjectPoolManager() override;
    // The registry while it exists, without creating it: pools that outlive it at the end of the
    // run (static ones) have nothing to leave.
    static ObjectPoolManager* Existing() { return existing_; }

    // Appends without a duplicate check; each pool registers itself once, when it is made.
    void AddToPoolList(IPool* pool);
    // A pool that goes away leaves the list at once, so that no later sweep reaches it.
    void RemoveFromPoolList(IPool* pool);
    // DestroyPool of every registered pool in order, then the list is emptied.
    void ReleaseAllPool();

    void OnInit() override;
    void OnReset() override;
    void OnSlowUpdate(float dt) override;

    std::size_t poolCount() const;
    float lastCheckTime() const { return m_lastCheckTime; }

private:
    void Compact();

    // Entries of pools that went away during a walk are blanked and dropped after it.
    std::vector<IPool*> m_poolList;
    float m_lastCheckTime = 0.0f;
    int walking_ = 0;
    static inline ObjectPoolManager* existing_ = nullptr;
};

}  // namespace quell
