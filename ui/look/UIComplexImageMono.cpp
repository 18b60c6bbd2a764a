/*
 * Finds a sprite by atlas name and sprite name in a list of atlases and shows it on an image, with
 * the list itself read and written as JSON names.
 */
#include "ui/look/UIComplexImageMono.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/assets/AtlasManager.h"
#include "core/assets/SpriteAtlas.h"
#include "core/log/QLog.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace quell {

std::shared_ptr<const engine::Sprite> UIComplexImageMono::GetSprite(std::string_view atlasName,
                                                                    std::string_view spriteName) const {
    // The first atlas with the name decides: if it lacks the sprite, a later one of the same name
    // is not tried. Empty slots are skipped.
    for (const auto& atlas : atlasList)
        if (atlas && atlas->name() == atlasName) return atlas->GetSprite(spriteName);
    return nullptr;
}

void UIComplexImageMono::ChangeSprite(std::string_view atlasName, std::string_view spriteName) {
    // A failed lookup is passed on as no sprite, so the previous picture does not stay.
    if (engine::Image* target = image.get()) target->SetSprite(GetSprite(atlasName, spriteName));
}

nlohmann::json UIComplexImageMono::atlasNames() const {
    nlohmann::json names = nlohmann::json::array();
    // An empty slot is written as an empty text, which SetAtlasNames reads back as an empty slot,
    // so positions survive the round trip.
    for (const auto& atlas : atlasList) names.push_back(atlas ? atlas->name() : std::string());
    return names;
}

void UIComplexImageMono::SetAtlasNames(const nlohmann::json& names) {
    atlasList.clear();
    if (!names.is_array()) {
        QLog::Error("UIComplexImageMono: atlasList must be a list of atlas names");
        return;
    }
    for (const auto& name : names) {
        // An empty or unknown entry stays in the list as none, as an unset slot would.
        if (name.is_string() && !name.get<std::string>().empty())
            atlasList.push_back(AtlasManager::Instance().GetSpriteAtlas(name.get<std::string>()));
        else
            atlasList.push_back(nullptr);
    }
}

}  // namespace quell
