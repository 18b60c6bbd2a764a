#include "data/tables/TableTextSource.h"

#include "engine/resources/Resources.h"

namespace quell {

std::optional<std::string> LoadTableFileText(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return engine::Resources::LoadText(dot == std::string_view::npos ? path : path.substr(0, dot));
}

}  // namespace quell
