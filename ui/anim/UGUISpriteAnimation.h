#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace quell {

// Flips an image through a list of sprites at a fixed rate on unscaled time, in list order or in
// the order of a list of positions ("0,1,2,1"), once or looping. Plays from creation.
class UGUISpriteAnimation : public engine::Component {
public:
    int mFPS = 30;
    std::string mPrefix;
    std::string mIndexes;  // frame order: positions in `sprites`, separated by commas
    bool mLoop = true;
    bool mSnap = true;  // the image takes each sprite's native size
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    engine::Ref<engine::Image> image;  // the own image when none

    int frames() const { return static_cast<int>(sprites.size()); }
    int framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool isPlaying() const { return mActive; }

    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    // Back to the first sprite, playing.
    void ResetToBeginning();
    void SetSprites(std::span<const std::shared_ptr<const engine::Sprite>> frames);
    void SetIndexes(std::string indexes);
    // Parses the frame order; pieces that are not whole numbers are logged and left out.
    virtual void RebuildIndexes();

    // The frames as templates name them: sprite paths. Empty for frames set in code.
    nlohmann::json spritePaths() const;
    void SetSpritePaths(nlohmann::json paths);

    void Start() override;
    // Advances at most one frame per engine frame; the time left over carries on.
    void Update() override;

    int frameIndex() const { return mIndex; }

protected:
    float mDelta = 0.0f;
    int mIndex = 0;
    bool mActive = true;
    std::optional<std::vector<int>> mCachedIndexes;

private:
    void Show(std::size_t sprite);

    std::vector<std::string> mSpritePaths;
    bool mReportedBadFrame = false;
};

}  // namespace quell
