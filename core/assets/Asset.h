#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/assets/SpriteAtlas.h"
#include "core/assets/TextAsset.h"

namespace engine {
class AudioClip;
class Sprite;
class Template;
}  // namespace engine

namespace quell {

// One asset of the resource store, of whichever kind was found at its path, or none.
class Asset {
public:
    using Value = std::variant<std::monostate, std::shared_ptr<const engine::Template>,
                               std::shared_ptr<const engine::AudioClip>, std::shared_ptr<const SpriteAtlas>,
                               std::shared_ptr<const engine::Sprite>, std::shared_ptr<const TextAsset>>;

    Asset() = default;
    template <class T>
    Asset(std::shared_ptr<const T> asset) {
        if (asset) value_ = std::move(asset);
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    explicit operator bool() const { return !IsNone(); }

    // The asset when it is of kind T, else null: every typed load checks the kind this way.
    template <class T>
    std::shared_ptr<const T> As() const {
        if (auto* asset = std::get_if<std::shared_ptr<const T>>(&value_)) return *asset;
        return nullptr;
    }

private:
    Value value_;
};

}  // namespace quell
