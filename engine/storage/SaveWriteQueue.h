#pragma once

#include <cstddef>

#include "engine/storage/StorageResult.h"

namespace engine {

class SaveFile;

// Coalesces save-file writes while a frame loop runs. While deferring, a change only marks its file,
// and FlushPending (run once at the end of each frame) writes every marked file once. Outside that,
// each change is written at once. Turning deferral off writes whatever is pending.
//
// Main thread only: nothing here is locked.
class SaveWriteQueue {
public:
    static bool deferring();
    static void SetDeferring(bool deferring);
    // Writes every file changed since the last flush; the first failure is returned (each failing
    // file stays changed and is tried again at its next change).
    static StorageStatus FlushPending();
    static std::size_t pendingCount();

private:
    friend class SaveFile;
    static void Add(SaveFile* file);
    static void Remove(SaveFile* file);
};

}  // namespace engine
