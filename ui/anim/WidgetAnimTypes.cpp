#include "ui/anim/WidgetAnimTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/object/ValueJson.h"
#include "engine/scene/SceneTypes.h"
#include "ui/anim/UGUIAnimatedAlpha.h"
#include "ui/anim/UGUIAnimatedColor.h"
#include "ui/anim/UGUIAnimatedSize.h"
#include "ui/anim/UGUIPlaySound.h"
#include "ui/anim/UGUISpriteAnimation.h"

namespace quell {

void RegisterWidgetAnimTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (!r.Get<engine::Component>()) engine::RegisterSceneTypes();

    r.Register<UGUISpriteAnimation>("UGUISpriteAnimation")
        .Base<engine::Component>()
        .Factory()
        .Field("mFPS", &UGUISpriteAnimation::mFPS)
        .Field("mPrefix", &UGUISpriteAnimation::mPrefix)
        .Field("mIndexes", &UGUISpriteAnimation::mIndexes)
        .Field("mLoop", &UGUISpriteAnimation::mLoop)
        .Field("mSnap", &UGUISpriteAnimation::mSnap)
        .Property("sprites", &UGUISpriteAnimation::spritePaths, &UGUISpriteAnimation::SetSpritePaths)
        .Field("image", &UGUISpriteAnimation::image)
        .ReadOnly("isPlaying", &UGUISpriteAnimation::isPlaying)
        .Method("Play", &UGUISpriteAnimation::Play)
        .Method("Pause", &UGUISpriteAnimation::Pause)
        .Method("ResetToBeginning", &UGUISpriteAnimation::ResetToBeginning);

    r.Register<UGUIAnimatedAlpha>("UGUIAnimatedAlpha")
        .Base<engine::Component>()
        .Factory()
        .Field("alpha", &UGUIAnimatedAlpha::alpha);
    r.Register<UGUIAnimatedColor>("UGUIAnimatedColor")
        .Base<engine::Component>()
        .Factory()
        .Field("color", &UGUIAnimatedColor::color);
    r.Register<UGUIAnimatedSize>("UGUIAnimatedSize")
        .Base<engine::Component>()
        .Factory()
        .Field("width", &UGUIAnimatedSize::width)
        .Field("height", &UGUIAnimatedSize::height);

    r.Register<UGUIPlaySound>("UGUIPlaySound")
        .Base<engine::Component>()
        .Factory()
        .Property("audioClip", &UGUIPlaySound::audioClipPath, &UGUIPlaySound::SetAudioClipPath)
        .Field("trigger", &UGUIPlaySound::trigger)
        .Field("volume", &UGUIPlaySound::volume)
        .Field("pitch", &UGUIPlaySound::pitch)
        .Method("Play", &UGUIPlaySound::Play);
}

}  // namespace quell
