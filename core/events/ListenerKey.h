#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace quell {

// What makes two listeners "the same handler": the same target object and the same method (or
// the same free function), or, for a callable, copies of one handler value.
class ListenerKey {
public:
    ListenerKey() = default;

    template <class Method>
    static ListenerKey Of(const void* target, Method method) {
        static_assert(std::is_trivially_copyable_v<Method> && sizeof(Method) <= kMethodBytes);
        ListenerKey key;
        key.target_ = target;
        std::memcpy(key.method_.data(), &method, sizeof(Method));
        key.same_ = &SameMethod<Method>;
        return key;
    }

    // A key no other handler shares (for callables, which C++ cannot compare).
    static ListenerKey Unique();

    bool operator==(const ListenerKey& other) const {
        return target_ == other.target_ && same_ == other.same_ && same_ && same_(*this, other);
    }

private:
    static constexpr std::size_t kMethodBytes = 16;
    using SameFn = bool (*)(const ListenerKey&, const ListenerKey&);

    // Method pointers compare only with ==, and only within one type: each type gets its own test.
    template <class Method>
    static bool SameMethod(const ListenerKey& a, const ListenerKey& b) {
        Method ma, mb;
        std::memcpy(&ma, a.method_.data(), sizeof(Method));
        std::memcpy(&mb, b.method_.data(), sizeof(Method));
        return ma == mb;
    }
    static bool SameSerial(const ListenerKey& a, const ListenerKey& b);

    const void* target_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    SameFn same_ = nullptr;
};

}  // namespace quell
