#pragma once

namespace quell::LoomFramework {

// One remotely controlled behaviour, switched on once the remote values are active.
class RemoteHandle {
public:
    virtual ~RemoteHandle() = default;

    virtual void Start() = 0;
    virtual void Cancel() = 0;
};

}  // namespace quell::LoomFramework
