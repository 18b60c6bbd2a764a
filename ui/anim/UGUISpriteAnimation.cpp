#include "ui/anim/UGUISpriteAnimation.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/ui/UGUITools.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"

namespace quell {

namespace {

bool ParseWhole(const std::string& piece, int& out) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(piece.c_str(), &end, 10);
    if (errno != 0 || end == piece.c_str() || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void UGUISpriteAnimation::Start() {
    if (!image) image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    RebuildIndexes();
}

void UGUISpriteAnimation::RebuildIndexes() {
    mIndex = 0;
    mCachedIndexes.reset();
    mReportedBadFrame = false;
    if (mIndexes.empty()) return;
    std::vector<int> order;
    std::size_t start = 0;
    while (start <= mIndexes.size()) {
        std::size_t comma = mIndexes.find(',', start);
        if (comma == std::string::npos) comma = mIndexes.size();
        const std::string piece = mIndexes.substr(start, comma - start);
        start = comma + 1;
        if (piece.empty()) continue;
        int position = 0;
        if (ParseWhole(piece, position))
            order.push_back(position);
        else
            engine::Log::Error("{}: frame order \"{}\": \"{}\" is not a whole number",
                               UGUITools::GetHierarchy(&gameObject()), mIndexes, piece);
    }
    if (!order.empty()) mCachedIndexes = std::move(order);
}

void UGUISpriteAnimation::SetIndexes(std::string indexes) {
    mIndexes = std::move(indexes);
    RebuildIndexes();
}

void UGUISpriteAnimation::SetSprites(std::span<const std::shared_ptr<const engine::Sprite>> frames) {
    sprites.assign(frames.begin(), frames.end());
    mSpritePaths.clear();
    mReportedBadFrame = false;
}

nlohmann::json UGUISpriteAnimation::spritePaths() const {
    return mSpritePaths;
}

void UGUISpriteAnimation::SetSpritePaths(nlohmann::json paths) {
    sprites.clear();
    mSpritePaths.clear();
    mReportedBadFrame = false;
    if (!paths.is_array()) {
        if (!paths.is_null())
            engine::Log::Error("UGUISpriteAnimation: sprites must be an array of sprite paths");
        return;
    }
    for (const auto& path : paths) {
        if (!path.is_string()) {
            engine::Log::Error("UGUISpriteAnimation: sprites must be an array of sprite paths");
            continue;
        }
        const std::string text = path.get<std::string>();
        auto sprite = engine::Resources::LoadSprite(text);
        if (!sprite) engine::Log::Warning("UGUISpriteAnimation: no sprite \"{}\"", text);
        sprites.push_back(std::move(sprite));
        mSpritePaths.push_back(text);
    }
}

void UGUISpriteAnimation::ResetToBeginning() {
    mActive = true;
    mIndex = 0;
    if (image && !sprites.empty()) Show(0);
}

void UGUISpriteAnimation::Update() {
    if (!mActive || sprites.size() < 2 || mFPS <= 0) return;
    mDelta += engine::Time::unscaledDeltaTime();
    const float rate = 1.0f / static_cast<float>(mFPS);
    if (!(rate < mDelta)) return;
    mDelta -= rate;
    ++mIndex;

    std::size_t shown = 0;
    if (mCachedIndexes) {
        if (mIndex >= static_cast<int>(mCachedIndexes->size())) {
            mIndex = 0;
            mActive = mLoop;
        }
        if (!mActive) return;
        const int position = (*mCachedIndexes)[static_cast<std::size_t>(mIndex)];
        if (position < 0 || position >= static_cast<int>(sprites.size())) {
            // A frame order written for another sprite list: the image keeps its frame.
            if (!mReportedBadFrame)
                engine::Log::Error("{}: frame order \"{}\" names frame {} of {}",
                                   UGUITools::GetHierarchy(&gameObject()), mIndexes, position,
                                   sprites.size());
            mReportedBadFrame = true;
            return;
        }
        shown = static_cast<std::size_t>(position);
    } else {
        if (mIndex >= static_cast<int>(sprites.size())) {
            mIndex = 0;
            mActive = mLoop;
        }
        if (!mActive) return;
        shown = static_cast<std::size_t>(mIndex);
    }
    Show(shown);
}

void UGUISpriteAnimation::Show(std::size_t sprite) {
    engine::Image* target = image.get();
    if (!target) return;
    target->SetSprite(sprites[sprite]);
    if (mSnap) target->SetNativeSize();
}

}  // namespace quell
