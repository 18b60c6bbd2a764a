#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace quell {

// A sound trigger that follows its hover or press state. It carries a clip, volume and pitch but
// plays nothing: the game's sounds go through the audio manager.
class UGUIPlaySound : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::ISelectHandler,
                      public engine::IDeselectHandler {
public:
    enum class Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        Custom = 5,
        OnEnable = 6,
        OnDisable = 7,
    };

    std::shared_ptr<const engine::AudioClip> audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1.0f;
    float pitch = 1.0f;

    // Enabled, and the object's button (if it has one) is on.
    bool canPlay() const;
    bool isOver() const { return mIsOver; }
    void Play() {}

    // The clip as templates name it: a resource path.
    std::string audioClipPath() const;
    void SetAudioClipPath(std::string path);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

private:
    void Track(bool over);

    bool mIsOver = false;
};

}  // namespace quell
