#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

enum class StorageErrorKind {
    NotFound,         // the file is not there
    Io,               // the file system refused (permissions, disk full, ...)
    Damaged,          // the bytes do not decrypt, parse or validate
    WrongPassword,    // an encrypted file written under another password
    WrongEncryption,  // a plain file read as encrypted, or the other way round
    NewerVersion,     // written by a newer format version than this build reads
    InvalidArgument,  // a value that cannot be stored (NaN, ill-formed UTF-8, nested too deep)
};

const char* ToString(StorageErrorKind kind);

struct StorageError {
    StorageErrorKind kind;
    std::string message;

    // "Damaged: <message>", for logs.
    std::string Describe() const;
};

// A value or the reason there is none. Storage failures are data, not exceptions: the caller decides
// whether to fall back to a default, and can always tell the player's data was not read.
template <class T>
class [[nodiscard]] StorageResult {
public:
    StorageResult(T value) : v_(std::move(value)) {}
    StorageResult(StorageError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

    const StorageError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, StorageError> v_;
};

template <>
class [[nodiscard]] StorageResult<void> {
public:
    StorageResult() = default;
    StorageResult(StorageError error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const StorageError& error() const { return *error_; }

private:
    std::optional<StorageError> error_;
};

using StorageStatus = StorageResult<void>;

}  // namespace engine
