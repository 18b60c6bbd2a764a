#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/TemplateParser.h"

namespace engine {

// Template files are found by path without this extension: "Prefab/UI/LobbyPanel" reads
// resources/Prefab/UI/LobbyPanel.prefab.json. Resources::LoadTemplate loads and caches them.
inline constexpr std::string_view kTemplateExtension = ".prefab.json";

// Every problem of the template at resource path `path`, read afresh (the cache is not used).
std::vector<TemplateProblem> ValidateTemplate(std::string_view path);

}  // namespace engine
