#pragma once

#include <string>

#include "engine/object/Result.h"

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

// Storage failures are data, not exceptions: the caller decides whether to fall back to a default,
// and can always tell the player's data was not read. The kind says which.
template <class T>
using StorageResult = Result<T, StorageError>;
using StorageStatus = StorageResult<void>;

}  // namespace engine
