/*
 * Implements the toolbox's non-template functions, which need the engine's log and type registry.
 */
#include "core/tools/OrvelTools.h"

#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"

namespace quell {

namespace detail {
void LogToolsError(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}
}  // namespace detail

int OrvelTools::GetRandomWithWeight(std::span<const int> weights) {
    return PickWeightedIndex(weights, SharedRandom::Get());
}

bool OrvelTools::IsSubClassOf(const engine::TypeInfo* testSubType, const engine::TypeInfo* baseType) {
    // Requiring a base first means that a root type gives false even when baseType is null.
    return testSubType && testSubType->base() && testSubType->base() == baseType;
}

}  // namespace quell
