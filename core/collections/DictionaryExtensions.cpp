/*
 * Writes the dictionary templates' errors to the engine log, whose header they needn't include.
 */
#include "core/collections/DictionaryExtensions.h"

#include "engine/object/Log.h"

namespace quell::detail {

void LogDictionaryError(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}

}  // namespace quell::detail
