/*
 * Keeps the list of files waiting to be written while writes are deferred. SaveFile adds and
 * removes itself, and the list holds plain pointers that it does not own.
 */
#include "engine/storage/SaveWriteQueue.h"

#include <algorithm>
#include <vector>

#include "engine/storage/SaveFile.h"

namespace engine {

namespace {

bool g_deferring = false;

std::vector<SaveFile*>& Pending() {
    static std::vector<SaveFile*> pending;
    return pending;
}

}  // namespace

bool SaveWriteQueue::deferring() {
    return g_deferring;
}

void SaveWriteQueue::SetDeferring(bool deferring) {
    // Pending files are written before the switch changes, and a failure here is not reported to
    // the caller.
    if (!deferring) (void)FlushPending();
    g_deferring = deferring;
}

StorageStatus SaveWriteQueue::FlushPending() {
    StorageStatus result;
    // A flush may not add files, but take the list first all the same.
    std::vector<SaveFile*> files;
    files.swap(Pending());
    for (SaveFile* file : files) {
        // The mark goes first because the file has already left the list. A failure does not stop
        // the loop, so later files still get their write.
        file->queued_ = false;
        if (StorageStatus flushed = file->Flush(); !flushed && result) result = flushed;
    }
    return result;
}

std::size_t SaveWriteQueue::pendingCount() {
    return Pending().size();
}

void SaveWriteQueue::Add(SaveFile* file) {
    Pending().push_back(file);
}

void SaveWriteQueue::Remove(SaveFile* file) {
    std::vector<SaveFile*>& pending = Pending();
    pending.erase(std::remove(pending.begin(), pending.end(), file), pending.end());
}

}  // namespace engine
