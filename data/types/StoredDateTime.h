#pragma once

#include "core/time/DateTime.h"
#include "engine/storage/SaveValue.h"

namespace quell {

// The game's date-times are local and carry no zone; the files keep the instant they name, read
// through the current wall clock's zone, so a saved time means the same moment wherever it is read
// back. Milliseconds are kept.
engine::SaveDateTime ToStoredDateTime(const DateTime& local);
// Instants beyond the calendar give its nearest end.
DateTime FromStoredDateTime(engine::SaveDateTime stored);

}  // namespace quell
