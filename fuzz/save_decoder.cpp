// Save files are read back from disk, where anything may have happened to them: every byte string
// must decode to a document or an error, and whatever decodes must encode and decode to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveValue.h"

namespace {

constexpr std::string_view kFuzzName = "file_fuzz.es3";

// A real derivation with one round keeps each input cheap.
engine::StorageResult<engine::SaveKey> FuzzKeyFor(const engine::SaveSalt& salt, int version) {
    // The current version takes the folder derivation; for other versions the last argument of
    // DeriveSaveKey is the single round.
    if (version == engine::kSaveFormatVersion) return engine::DeriveFolderKey("fuzz", salt);
    return engine::DeriveSaveKey("fuzz", salt, 1);
}

void Require(bool condition) {
    if (!condition) std::abort();
}

// Reads each entry as every listed type, matching or not. The results are dropped: a mismatch may
// fail, but it must not crash.
void ReadEveryEntry(const nlohmann::json& document) {
    for (const auto& [key, entry] : document.items()) {
        Require(engine::IsValidSaveEntry(entry));
        (void)engine::ReadSaveEntry<bool>(entry);
        (void)engine::ReadSaveEntry<int>(entry);
        (void)engine::ReadSaveEntry<std::int64_t>(entry);
        (void)engine::ReadSaveEntry<float>(entry);
        (void)engine::ReadSaveEntry<double>(entry);
        (void)engine::ReadSaveEntry<std::string>(entry);
        (void)engine::ReadSaveEntry<engine::SaveDateTime>(entry);
        (void)engine::ReadSaveEntry<nlohmann::json>(entry);
    }
}

void DecodeAndRoundTrip(std::span<const std::uint8_t> bytes, engine::SaveEncryption encryption) {
    engine::StorageResult<engine::DecodedSave> decoded =
        engine::DecodeSave(bytes, encryption, FuzzKeyFor, kFuzzName);
    // Refusing the bytes is a valid outcome; the checks below apply to what was accepted.
    if (!decoded) return;
    const nlohmann::json& document = decoded.value().document;
    ReadEveryEntry(document);

    engine::SaveCipher cipher;
    const bool encrypted = encryption == engine::SaveEncryption::Aes;
    if (encrypted) {
        // An encrypted save that decodes must also report its salt, since the key for encoding it
        // again is derived from that salt.
        Require(decoded.value().salt.has_value());
        cipher.salt = *decoded.value().salt;
        // The key is made for the current format version, whatever version the input named, so an
        // input in an older version goes on in the current one.
        cipher.key = FuzzKeyFor(cipher.salt, engine::kSaveFormatVersion).value();
    }
    engine::StorageResult<std::vector<std::uint8_t>> encoded =
        engine::EncodeSave(document, encrypted ? &cipher : nullptr, kFuzzName);
    Require(encoded.ok());
    engine::StorageResult<engine::DecodedSave> again =
        engine::DecodeSave(encoded.value(), encryption, FuzzKeyFor, kFuzzName);
    // Documents are compared, not bytes, because the input may spell the same document differently
    // from the encoder.
    Require(again.ok() && again.value().document == document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // The same bytes go through both modes, so one input exercises the plain path and the AES
    // path.
    DecodeAndRoundTrip(bytes, engine::SaveEncryption::None);
    DecodeAndRoundTrip(bytes, engine::SaveEncryption::Aes);
    return 0;
}
