#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveSettings.h"
#include "engine/storage/StorageResult.h"

namespace engine {

// Bytes on disk <-> save document. A plain file is the document's JSON text. An encrypted file is a
// 60-byte header followed by the AES-256-GCM ciphertext of that text:
//   0  "QSAV"        4  version (1)      5  three zero bytes
//   8  salt (16)     24 key check (8)    32 nonce (12)      44 tag (16)
// Bytes 0..43 are authenticated with the ciphertext. The key check tells a wrong password from damage.

inline constexpr std::size_t kSaveSaltSize = 16;
inline constexpr std::size_t kSaveKeySize = 32;
inline constexpr std::size_t kSaveHeaderSize = 60;
// The password is a build setting, not a player's secret, so the cost only needs to keep start-up quick
// (about 10 ms per file on a desktop) while still not being a bare hash.
inline constexpr int kSaveKdfIterations = 20000;

using SaveSalt = std::array<std::uint8_t, kSaveSaltSize>;
using SaveKey = std::array<std::uint8_t, kSaveKeySize>;

struct SaveCipher {
    SaveSalt salt{};
    SaveKey key{};
};

StorageResult<SaveSalt> MakeSaveSalt();
StorageResult<SaveKey> DeriveSaveKey(std::string_view password, const SaveSalt& salt,
                                     int iterations = kSaveKdfIterations);

// Gives the key for a file's salt; lets the caller derive once and cache.
using SaveKeySource = std::function<StorageResult<SaveKey>(const SaveSalt&)>;

struct DecodedSave {
    nlohmann::json document;
    std::optional<SaveSalt> salt;  // set for encrypted files
};

// Damaged: not decryptable, not JSON, or not a valid document. WrongPassword: the key check failed.
// WrongEncryption: the file is plain but encrypted was asked for (or the other way round).
// NewerVersion: written by a newer format version.
StorageResult<DecodedSave> DecodeSave(std::span<const std::uint8_t> bytes, SaveEncryption encryption,
                                      const SaveKeySource& keyFor);

// Plain when cipher is null. A fresh random nonce every call.
StorageResult<std::vector<std::uint8_t>> EncodeSave(const nlohmann::json& document, const SaveCipher* cipher);

// A document is an object whose members are valid entries (see SaveValue.h).
StorageStatus ValidateSaveDocument(const nlohmann::json& document);

}  // namespace engine
