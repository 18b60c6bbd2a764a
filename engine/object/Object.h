#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Handle {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that can be referred to by a Ref: scene objects, components, assets.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False once the object is destroyed (or marked so by its owner); every Ref then reads empty.
    bool IsAlive() const { return handle_->object != nullptr; }

    const std::shared_ptr<detail::Handle>& handle() const { return handle_; }

protected:
    // Makes every Ref to this object read empty from now on. Called by owners at destroy time.
    void Invalidate() { handle_->object = nullptr; }

private:
    std::uint64_t id_;
    std::string name_;
    std::shared_ptr<detail::Handle> handle_;
};

}  // namespace engine
