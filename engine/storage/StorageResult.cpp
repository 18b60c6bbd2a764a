/*
 * Gives storage errors a readable form for logs, with the kind's name in front of the message.
 */
#include "engine/storage/StorageResult.h"

namespace engine {

const char* ToString(StorageErrorKind kind) {
    switch (kind) {
        case StorageErrorKind::NotFound:
            return "NotFound";
        case StorageErrorKind::Io:
            return "Io";
        case StorageErrorKind::Damaged:
            return "Damaged";
        case StorageErrorKind::WrongPassword:
            return "WrongPassword";
        case StorageErrorKind::WrongEncryption:
            return "WrongEncryption";
        case StorageErrorKind::NewerVersion:
            return "NewerVersion";
        case StorageErrorKind::InvalidArgument:
            return "InvalidArgument";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new kind lacks a case.
    return "?";
}

std::string StorageError::Describe() const {
    return std::string(ToString(kind)) + ": " + message;
}

}  // namespace engine
