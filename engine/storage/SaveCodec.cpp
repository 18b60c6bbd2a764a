/*
 * Turns a JSON save document into file bytes and back, either as plain text or as a header
 * followed by AES-256-GCM ciphertext. EncodeSave derives a per-file key from the cipher's folder
 * key, fills the header and encrypts. DecodeSave checks the header in stages, so that a wrong
 * mode, a newer format, a wrong password and damage get different errors, then asks the caller's
 * key source for the key, decrypts, parses and validates. Both directions share the header
 * offsets, so a layout change must reach both and needs a new version number.
 */
#include "engine/storage/SaveCodec.h"

#include <cstring>
#include <memory>
#include <string>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include "engine/storage/SaveValue.h"

namespace engine {

namespace {

using nlohmann::json;

// A valid plain document must be a JSON object, so its text cannot start with these four letters.
constexpr std::uint8_t kMagic[4] = {'Q', 'S', 'A', 'V'};
constexpr std::uint8_t kVersion1 = 1;
constexpr std::uint8_t kVersion = kSaveFormatVersion;
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kSaltAt = kSaveSaltAt;
// The check takes bytes 24 to 31, the nonce 32 to 43 and the tag 44 to 59. Each field ends where
// the next begins, so resizing one moves those after it.
constexpr std::size_t kCheckAt = 24;
constexpr std::size_t kCheckSize = 8;
constexpr std::size_t kNonceAt = 32;
constexpr std::size_t kNonceSize = 12;
// The tag follows the other fields because the 44 bytes before it are authenticated, and a tag
// cannot cover itself.
constexpr std::size_t kTagAt = 44;
constexpr std::size_t kTagSize = 16;
// Both labels are part of the format: with another text, KeyCheck or FileKey would give other
// bytes, and existing files of the current version would be refused as WrongPassword.
constexpr std::string_view kCheckLabel = "quellbrook save key check";
constexpr std::string_view kFileKeyLabel = "quellbrook save file key ";

struct PkeyCtxDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

StorageError Damaged(std::string message) {
    return {StorageErrorKind::Damaged, std::move(message)};
}

// Takes just the oldest entry from the thread's OpenSSL error queue, so entries left over from an
// earlier call would be reported in its place.
std::string OpenSslError(std::string_view what) {
    char buffer[256] = {};
    ERR_error_string_n(ERR_get_error(), buffer, sizeof buffer);
    return std::string(what) + " failed: " + buffer;
}

bool HasMagic(std::span<const std::uint8_t> bytes) {
    // The size test comes first, so an empty or very short file is never read past its end.
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

// The first 8 bytes of SHA-256 over the label and the key. Kept in the header, they let the
// decoder tell a wrong key from damaged content before it decrypts.
std::array<std::uint8_t, kCheckSize> KeyCheck(const SaveKey& key) {
    std::uint8_t input[kCheckLabel.size() + kSaveKeySize];
    std::memcpy(input, kCheckLabel.data(), kCheckLabel.size());
    std::memcpy(input + kCheckLabel.size(), key.data(), key.size());
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(input, sizeof input, digest, &length, EVP_sha256(), nullptr);
    // The buffer holds a copy of the key. OPENSSL_cleanse is used because a compiler may drop a
    // memset on memory that is not read again.
    OPENSSL_cleanse(input, sizeof input);
    std::array<std::uint8_t, kCheckSize> check{};
    std::memcpy(check.data(), digest, kCheckSize);
    return check;
}

// HKDF-SHA256 from the folder key over the file's logical name.
StorageResult<SaveKey> FileKey(const SaveKey& folderKey, std::string_view name) {
    // The name enters as HKDF's info input, so two files under one folder key get different keys,
    // and a file's bytes do not open under another name.
    const std::string info = std::string(kFileKeyLabel) + std::string(name);
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    SaveKey key;
    std::size_t length = key.size();
    // The chain stops at the first step that fails, a null context included. The length test
    // refuses a key that was not filled completely.
    const bool ok =
        ctx && EVP_PKEY_derive_init(ctx.get()) == 1 &&
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1 &&
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), folderKey.data(), int(folderKey.size())) == 1 &&
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(info.data()),
                                    int(info.size())) == 1 &&
        EVP_PKEY_derive(ctx.get(), key.data(), &length) == 1 && length == key.size();
    if (!ok) return StorageError{StorageErrorKind::Io, OpenSslError("file key derivation")};
    return key;
}

StorageResult<json> ParseDocument(std::span<const std::uint8_t> text) {
    // The last argument turns exceptions off, so bad text, an empty file included, comes back as a
    // discarded value.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return Damaged("the file is not valid JSON");
    if (StorageStatus valid = ValidateSaveDocument(document); !valid) return valid.error();
    return document;
}

StorageResult<std::string> DumpDocument(const json& document) {
    try {
        return document.dump();
    } catch (const json::exception& e) {
        // Only ill-formed UTF-8 in a key or a text gets here.
        return StorageError{StorageErrorKind::InvalidArgument, e.what()};
    }
}

// `name` is authenticated too (empty for version 1).
StorageResult<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes, const SaveKey& key,
                                                 std::string_view name) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // The caller must have checked that a whole header is there, since subspan is undefined with
    // an offset past the end.
    const auto body = bytes.subspan(kSaveHeaderSize);
    std::vector<std::uint8_t> plain(body.size() + 16);
    int length = 0;
    int finalLength = 0;
    // The steps mirror EncodeSave: nonce length before nonce, then the first 44 header bytes and
    // the name as authenticated data (marked by the null output), then the body. The tag must be
    // set before the final call, which compares it.
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), bytes.data() + kNonceAt) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes.data(), int(kTagAt)) == 1 &&
        (name.empty() ||
         EVP_DecryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const std::uint8_t*>(name.data()),
                           int(name.size())) == 1) &&
        EVP_DecryptUpdate(ctx.get(), plain.data(), &length, body.data(), int(body.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize),
                            const_cast<std::uint8_t*>(bytes.data() + kTagAt)) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), plain.data() + length, &finalLength) == 1;
    // A failed tag check may leave entries in the queue, which OpenSslError would later report for
    // an unrelated call.
    ERR_clear_error();
    // The update call hands out bytes before they are verified, so `plain` may be used only once
    // the final call has accepted the tag.
    if (!ok) return Damaged("the encrypted file does not authenticate (changed or cut short)");
    plain.resize(std::size_t(length + finalLength));
    return plain;
}

StorageResult<DecodedSave> DecodeEncrypted(std::span<const std::uint8_t> bytes, const SaveKeySource& keyFor,
                                           std::string_view name) {
    if (!HasMagic(bytes)) {
        // Parsing serves only to choose the error here: a valid plain save is WrongEncryption,
        // other content is Damaged.
        if (ParseDocument(bytes).ok()) {
            return StorageError{StorageErrorKind::WrongEncryption, "the file is plain, not encrypted"};
        }
        return Damaged("the file has no save header");
    }
    if (bytes.size() < kSaveHeaderSize) return Damaged("the save header is cut short");
    // Tested before the zero bytes at 5 to 7, so a newer format that uses them is reported as
    // newer and not as damaged.
    if (bytes[kVersionAt] > kVersion) {
        return StorageError{
            StorageErrorKind::NewerVersion,
            "the file was written by a newer format version " + std::to_string(bytes[kVersionAt])};
    }
    const std::uint8_t version = bytes[kVersionAt];
    if ((version != kVersion && version != kVersion1) || bytes[5] != 0 || bytes[6] != 0 || bytes[7] != 0) {
        return Damaged("the save header is malformed");
    }
    SaveSalt salt;
    std::memcpy(salt.data(), bytes.data() + kSaltAt, salt.size());
    // The key source gets the version because the key it must return differs: for version 1 it is
    // the cipher key itself, for the current version the folder key that FileKey works from.
    StorageResult<SaveKey> key = keyFor(salt, version);
    if (!key) return key.error();
    if (version == kVersion) {
        key = FileKey(key.value(), name);
        if (!key) return key.error();
    }
    const auto check = KeyCheck(key.value());
    // The name is part of the current version's key, so a file copied over another one fails here
    // too, even with the right password.
    if (CRYPTO_memcmp(check.data(), bytes.data() + kCheckAt, kCheckSize) != 0) {
        return StorageError{StorageErrorKind::WrongPassword,
                            "the file was written under another password or for another file"};
    }
    StorageResult<std::vector<std::uint8_t>> plain =
        Decrypt(bytes, key.value(), version == kVersion ? name : std::string_view());
    if (!plain) return plain.error();
    StorageResult<json> document = ParseDocument(plain.value());
    // Wiped before the error check, so the decrypted text is cleared whether or not it parsed.
    OPENSSL_cleanse(plain.value().data(), plain.value().size());
    if (!document) return document.error();
    return DecodedSave{std::move(document).value(), salt, version};
}

}  // namespace

StorageResult<SaveSalt> MakeSaveSalt() {
    SaveSalt salt;
    // RAND_bytes reports failure as 0 or -1, so only a comparison with 1 catches both.
    if (RAND_bytes(salt.data(), int(salt.size())) != 1) {
        return StorageError{StorageErrorKind::Io, OpenSslError("random salt")};
    }
    return salt;
}

// PBKDF2 with HMAC-SHA256. The password, salt and iteration count must all equal those used for
// writing; a difference gives another key, not an error.
StorageResult<SaveKey> DeriveSaveKey(std::string_view password, const SaveSalt& salt, int iterations) {
    SaveKey key;
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt.data(), int(salt.size()), iterations,
                          EVP_sha256(), int(key.size()), key.data()) != 1) {
        return StorageError{StorageErrorKind::Io, OpenSslError("key derivation")};
    }
    return key;
}

// Runs only HKDF's extract step, with the password as input key. Its output is one SHA-256 digest,
// so the length test passes only while SaveKey holds exactly 32 bytes.
StorageResult<SaveKey> DeriveFolderKey(std::string_view password, const SaveSalt& salt) {
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    SaveKey key;
    std::size_t length = key.size();
    const bool ok =
        ctx && EVP_PKEY_derive_init(ctx.get()) == 1 &&
        EVP_PKEY_CTX_set_hkdf_mode(ctx.get(), EVP_PKEY_HKDEF_MODE_EXTRACT_ONLY) == 1 &&
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1 &&
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), salt.data(), int(salt.size())) == 1 &&
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), reinterpret_cast<const unsigned char*>(password.data()),
                                   int(password.size())) == 1 &&
        EVP_PKEY_derive(ctx.get(), key.data(), &length) == 1 && length == key.size();
    if (!ok) return StorageError{StorageErrorKind::Io, OpenSslError("folder key derivation")};
    return key;
}

// An empty object passes. The first malformed entry rejects the whole document, so a caller never
// gets part of one.
StorageStatus ValidateSaveDocument(const json& document) {
    if (!document.is_object()) return Damaged("the document is not a JSON object");
    for (const auto& [key, entry] : document.items()) {
        if (!IsValidSaveEntry(entry)) return Damaged("the entry of key \"" + key + "\" is malformed");
    }
    return {};
}

StorageResult<DecodedSave> DecodeSave(std::span<const std::uint8_t> bytes, SaveEncryption encryption,
                                      const SaveKeySource& keyFor, std::string_view name) {
    if (encryption == SaveEncryption::Aes) return DecodeEncrypted(bytes, keyFor, name);
    // Tested before parsing, so an encrypted file is reported as the wrong mode and not as broken
    // JSON.
    if (HasMagic(bytes)) {
        return StorageError{StorageErrorKind::WrongEncryption, "the file is encrypted, not plain"};
    }
    StorageResult<json> document = ParseDocument(bytes);
    if (!document) return document.error();
    return DecodedSave{std::move(document).value(), std::nullopt};
}

StorageResult<std::vector<std::uint8_t>> EncodeSave(const json& document, const SaveCipher* cipher,
                                                    std::string_view name) {
    StorageResult<std::string> text = DumpDocument(document);
    if (!text) return text.error();
    const std::string& plain = text.value();
    // A null cipher means plain output; `name` then plays no part.
    if (!cipher) return std::vector<std::uint8_t>(plain.begin(), plain.end());
    StorageResult<SaveKey> fileKey = FileKey(cipher->key, name);
    if (!fileKey) return fileKey.error();
    const SaveKey& key = fileKey.value();

    // The vector starts zeroed, which leaves header bytes 5 to 7 at the 0 that DecodeEncrypted
    // insists on.
    std::vector<std::uint8_t> out(kSaveHeaderSize + plain.size() + 16);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    out[kVersionAt] = kVersion;
    std::memcpy(out.data() + kSaltAt, cipher->salt.data(), cipher->salt.size());
    const auto check = KeyCheck(key);
    std::memcpy(out.data() + kCheckAt, check.data(), check.size());
    // A fresh nonce for each call: saving the same file again uses the same key, and GCM loses its
    // protection when a key and nonce pair repeats.
    if (RAND_bytes(out.data() + kNonceAt, int(kNonceSize)) != 1) {
        return StorageError{StorageErrorKind::Io, OpenSslError("random nonce")};
    }
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    std::uint8_t* body = out.data() + kSaveHeaderSize;
    // Version, salt, check and nonce must be in place by now, since they are authenticated as they
    // stand; changing one afterwards would make the file fail to decrypt. The tag exists only
    // after the final call, so it is written last.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), out.data() + kNonceAt) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, out.data(), int(kTagAt)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const std::uint8_t*>(name.data()),
                          int(name.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), body, &length, reinterpret_cast<const std::uint8_t*>(plain.data()),
                          int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), body + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(kTagSize), out.data() + kTagAt) == 1;
    if (!ok) return StorageError{StorageErrorKind::Io, OpenSslError("encryption")};
    // GCM output is as long as its input, so this drops the 16 spare bytes: 100 bytes of JSON give
    // the header plus 100.
    out.resize(kSaveHeaderSize + std::size_t(length + finalLength));
    return out;
}

}  // namespace engine
