#pragma once

namespace quell {

// Told once, right after its one instance was created or found.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonCreate() = 0;
};

}  // namespace quell
