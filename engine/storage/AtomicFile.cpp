/*
 * Replaces a file through a finished temporary copy and a rename, so a reader finds either the old
 * bytes or the new ones. WriteFileAtomically keeps a fixed order: write the temporary, turn the
 * current file into the backup, rename the temporary into place, sync the folder. The temporary
 * and staging files have fixed names beside the target, so two writers of one file must not run at
 * once. Failures come back as StorageError values.
 */
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The default argument reads errno at the call, so nothing that may change errno can come between
// the failed call and this one. A caller that cleans up first passes the value it saved.
StorageError IoError(std::string_view what, const fs::path& file, int error = errno) {
    return {StorageErrorKind::Io, fmt::format("{} {}: {}", what, file.string(), std::strerror(error))};
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path BackupStagingPathOf(const fs::path& file) {
    return WithSuffix(file, ".bak.tmp");
}

// Closes on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Close reports errors that a delayed write may only show here.
    int Close() {
        const int result = ::close(fd_);
        // Given up even when close failed, so the destructor cannot close a number that another
        // open has since reused.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// One write may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
// other 5904. A call interrupted by a signal is repeated with the same bytes.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(std::size_t(written));
    }
    return true;
}

// A failure can leave a partial file behind, so callers pass a temporary or staging name, not the
// real one.
StorageStatus WriteNewFile(const fs::path& file, std::span<const std::uint8_t> bytes, bool sync) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) return IoError("cannot create", file);
    if (!WriteAll(fd.get(), bytes)) return IoError("cannot write", file);
    if (sync && ::fsync(fd.get()) != 0) return IoError("cannot sync", file);
    if (fd.Close() != 0) return IoError("cannot close", file);
    return {};
}

// A rename is a change to the folder, so it is sure to survive a power cut only once the folder is
// synced. A bare file name has an empty parent path, which means the current folder.
StorageStatus SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return IoError("cannot sync folder", folder);
    return {};
}

// The current file becomes the backup without ever leaving "<name>" missing: a hard link is made
// beside it and renamed over the old backup. Where links are not supported the bytes are copied.
StorageStatus KeepBackup(const fs::path& file, bool sync) {
    const fs::path backup = BackupPathOf(file);
    const fs::path staging = BackupStagingPathOf(file);
    ::unlink(staging.c_str());
    if (::link(file.c_str(), staging.c_str()) != 0) {
        if (errno == ENOENT) return {};  // nothing to keep yet
        // The copy is limited to 1 GiB; above that the backup fails, and the whole write with it.
        // NotFound means the file vanished after the link attempt, which again leaves nothing to
        // keep.
        StorageResult<std::vector<std::uint8_t>> old = ReadWholeFile(file, std::size_t(1) << 30);
        if (!old) return old.error().kind == StorageErrorKind::NotFound ? StorageStatus{} : old.error();
        if (StorageStatus copied = WriteNewFile(staging, old.value(), sync); !copied) return copied;
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) return IoError("cannot rename to", backup);
    return {};
}

}  // namespace

fs::path BackupPathOf(const fs::path& file) {
    return WithSuffix(file, ".bak");
}

fs::path TempPathOf(const fs::path& file) {
    return WithSuffix(file, ".tmp");
}

StorageResult<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& file, std::size_t maxSize) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) return StorageError{StorageErrorKind::NotFound, "no file " + file.string()};
        return IoError("cannot open", file);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return IoError("cannot stat", file);
    if (!S_ISREG(info.st_mode)) return StorageError{StorageErrorKind::Io, file.string() + " is not a file"};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (std::size_t(info.st_size) > maxSize) {
        return StorageError{StorageErrorKind::Io, file.string() + " is too large for a save file"};
    }
    std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
    std::size_t filled = 0;
    for (;;) {
        // The file may grow after fstat, so reading goes on until read returns 0. The buffer stops
        // at maxSize + 1, enough to prove an excess: with maxSize 100, a 100-byte file gets a
        // 101-byte buffer, the next read returns 0 and it passes; if 101 bytes arrive, the loop
        // ends and the size test below refuses them.
        if (filled == bytes.size()) bytes.resize(std::min(maxSize + 1, bytes.size() + 4096));
        if (filled == bytes.size()) break;
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return IoError("cannot read", file);
        }
        if (got == 0) break;
        filled += std::size_t(got);
    }
    if (filled > maxSize) {
        return StorageError{StorageErrorKind::Io, file.string() + " is too large for a save file"};
    }
    bytes.resize(filled);
    return bytes;
}

StorageStatus WriteFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes, bool sync) {
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            return StorageError{StorageErrorKind::Io,
                                fmt::format("cannot create {}: {}", folder.string(), error.message())};
        }
    }
    const fs::path temp = TempPathOf(file);
    if (StorageStatus written = WriteNewFile(temp, bytes, sync); !written) {
        ::unlink(temp.c_str());
        return written;
    }
    // The backup is replaced only once the new file is complete, so a failed write leaves both the
    // current file and the old backup as they were.
    if (StorageStatus kept = KeepBackup(file, sync); !kept) {
        ::unlink(temp.c_str());
        return kept;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // The unlink may overwrite errno, so the rename's error is saved first.
        const int error = errno;
        ::unlink(temp.c_str());
        return IoError("cannot rename to", file, error);
    }
    // An error here is returned although the new file is already in place.
    if (sync) return SyncFolder(folder);
    return {};
}

StorageResult<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                  std::string_view why) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const fs::path base = WithSuffix(file, fmt::format(".{}-{}", why, stamp));
    fs::path target = base;
    // With `why` "corrupt", "a.json" becomes "a.json.corrupt-20240102-030405"; a second one in the
    // same second gets "-2" appended.
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n)
        target = WithSuffix(base, fmt::format("-{}", n));
    if (::rename(file.c_str(), target.c_str()) != 0) return IoError("cannot move aside", file);
    return target;
}

bool RemoveTemporariesOf(const fs::path& file) {
    bool removed = false;
    // Both names are tried even when the first was removed. Running this during a write of the
    // same file would delete the copy being written.
    for (const fs::path& temp : {TempPathOf(file), BackupStagingPathOf(file)}) {
        if (::unlink(temp.c_str()) == 0) removed = true;
    }
    return removed;
}

StorageStatus RemoveFileIfPresent(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return IoError("cannot remove", file);
    return {};
}

}  // namespace engine
