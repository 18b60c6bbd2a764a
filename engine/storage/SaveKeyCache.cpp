/*
 * Hands out the keys for a folder's files and settles the one salt that new files share. KeyFor
 * derives a key only when no stored entry matches the password, salt and version. FolderSalt fixes
 * the salt once, from a noted file, a count over the files on disk or a fresh one, and keeps it
 * for later calls.
 */
#include "engine/storage/SaveKeyCache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include <openssl/crypto.h>

namespace engine {

namespace fs = std::filesystem;

SaveKeyCache::SaveKeyCache(fs::path folder) : folder_(std::move(folder)) {}

SaveKeyCache::~SaveKeyCache() {
    for (Entry& entry : keys_) OPENSSL_cleanse(entry.key.data(), entry.key.size());
}

StorageResult<SaveKey> SaveKeyCache::KeyFor(std::string_view password, const SaveSalt& salt, int version) {
    for (const Entry& entry : keys_) {
        if (entry.salt == salt && entry.version == version && entry.password == password) return entry.key;
    }
    // Only a successful derivation is stored, so a failed one is tried again on the next call; the
    // counter goes up either way.
    StorageResult<SaveKey> key =
        version == kSaveFormatVersion ? DeriveFolderKey(password, salt) : DeriveSaveKey(password, salt);
    ++derivations_;
    if (key) keys_.push_back(Entry{std::string(password), salt, version, key.value()});
    return key;
}

void SaveKeyCache::NoteFolderSalt(const SaveSalt& salt) {
    if (!folderSalt_) folderSalt_ = salt;
}

StorageResult<SaveSalt> SaveKeyCache::FolderSalt() {
    if (folderSalt_) return *folderSalt_;
    // The salt of the files already there; a damaged header in one of them loses the vote.
    std::map<SaveSalt, int> votes;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        char header[kSaveSaltAt + kSaveSaltSize] = {};
        if (!in.read(header, sizeof header)) continue;
        if (std::memcmp(header, "QSAV", 4) != 0 || std::uint8_t(header[4]) != kSaveFormatVersion) continue;
        SaveSalt salt;
        std::memcpy(salt.data(), header + kSaveSaltAt, salt.size());
        ++votes[salt];
    }
    if (!votes.empty()) {
        // With counts of 1 and 3 the salt seen three times wins. On a tie max_element keeps the
        // first in the map's order, so the order of the directory listing does not matter.
        folderSalt_ = std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
        return *folderSalt_;
    }
    StorageResult<SaveSalt> salt = MakeSaveSalt();
    if (salt) folderSalt_ = salt.value();
    return salt;
}

}  // namespace engine
