#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace engine {

// The files kept next to "<name>": the previous good copy and the one being written.
std::filesystem::path BackupPathOf(const std::filesystem::path& file);
std::filesystem::path TempPathOf(const std::filesystem::path& file);

// NotFound when the file is absent; Io when it cannot be read or is larger than maxSize.
StorageResult<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxSize);

// Writes "<name>.tmp" completely, fsyncs it (when sync), keeps the current "<name>" as "<name>.bak" and
// renames the new file over it, then fsyncs the folder. A crash at any moment leaves "<name>" whole,
// old or new. Missing folders are created.
StorageStatus WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                  bool sync);

// Renames an unreadable file to "<name>.<why>-YYYYMMDD-HHMMSS" (UTC; "-2", "-3", ... when taken) so
// that nothing is lost; returns the new path.
StorageResult<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now,
                                               std::string_view why = "corrupt");

// Removes the half-written copies a killed write leaves beside "<name>"; true when there were any.
bool RemoveTemporariesOf(const std::filesystem::path& file);

// Removes a file; a file that is not there is fine.
StorageStatus RemoveFileIfPresent(const std::filesystem::path& file);

}  // namespace engine
