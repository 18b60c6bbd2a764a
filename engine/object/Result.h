#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// What went wrong, worded for a log line or the player.
struct Error {
    std::string message;

    // The same error with where it happened in front: "levels/3.json: line 4: ...".
    Error WithContext(std::string_view context) const;

    bool operator==(const Error&) const = default;
};

// A value, or the reason there is none. Recoverable failures (bad files, bad input, refused
// devices) come back as this; exceptions stay for programming errors. E is Error unless the caller
// needs more than words to decide what to do (the storage's error kind, every problem of a file).
template <class T, class E = Error>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, E>, "a value and its error need different types");

public:
    template <class U = T>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Result> &&
             !std::is_same_v<std::remove_cvref_t<U>, E>) Result(U&& value)
        : v_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(E error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Reading the value of a failed result (or the error of a good one) is a programming error:
    // std::bad_variant_access.
    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }
    T value_or(T fallback) && { return ok() ? std::move(*this).value() : std::move(fallback); }

    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& error() const { return std::get<1>(v_); }

private:
    std::variant<T, E> v_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return error_.value(); }

private:
    std::optional<E> error_;
};

// Success or the reason for failure, for work that has no value to give back.
using Status = Result<void>;

}  // namespace engine
