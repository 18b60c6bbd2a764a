#pragma once

namespace quell {

// What the pool registry asks of every pool.
class IPool {
public:
    virtual ~IPool() = default;
    // Destroys every inactive element; elements that are handed out are left alone.
    virtual void DestroyPool() = 0;
    // Gives back inactive elements when the pool is large and mostly idle.
    virtual void CheckShrink() = 0;
};

}  // namespace quell
