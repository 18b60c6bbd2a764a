#pragma once

#include "core/manager/ManagerBase.h"
#include "core/singleton/PlainSingleton.h"

namespace quell {

// A one-instance manager: class AudioManager : public Manager<AudioManager>, public IUpdate { ... };
template <class T>
class Manager : public PlainSingleton<T>, public ManagerBase {
protected:
    Manager() = default;
};

}  // namespace quell
