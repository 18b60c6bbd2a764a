#pragma once

#include <concepts>
#include <string>

namespace quell {

// Where in the scene a MonoSingleton is created, as "A/B/C". A class attaches it by declaring
//   static MonoSingletonPath monoSingletonPath() { return MonoSingletonPath("A/B/C"); }
// which derived classes inherit.
class MonoSingletonPath {
public:
    explicit MonoSingletonPath(std::string pathInHierarchy) : mPathInHierarchy(std::move(pathInHierarchy)) {}
    const std::string& PathInHierarchy() const { return mPathInHierarchy; }

private:
    std::string mPathInHierarchy;
};

template <class T>
concept HasMonoSingletonPath = requires {
    { T::monoSingletonPath() } -> std::convertible_to<MonoSingletonPath>;
};

}  // namespace quell
