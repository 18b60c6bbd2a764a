/*
 * Forwards table paths to the asset system, so callers need only this function's header.
 */
#include "data/tables/TableTextSource.h"

#include "core/assets/AssetSystem.h"

namespace quell {

std::optional<std::string> LoadTableFileText(std::string_view path) {
    return AssetSystem::Instance().LoadTableText(path);
}

}  // namespace quell
