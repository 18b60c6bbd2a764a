/*
 * Ties two fixed sounds to pointer presses and releases through the event listener of its own
 * object.
 */
#include "ui/look/UIAudioTest.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "ui/input/UIEventListener.h"

namespace quell {

void UIAudioTest::Awake() {
    UIEventListener* listener = UIEventListener::Get(gameObject());
    // The handlers are static, so the listener is given no pointer to this component.
    listener->onPointerDown.AddListener(&UIAudioTest::OnDown);
    listener->onPointerUp.AddListener(&UIAudioTest::OnUp);
}

void UIAudioTest::OnDown(UIEventListener&) {
    AudioManager::Instance().PlaySound(AudioConst::CLICK);
}

void UIAudioTest::OnUp(UIEventListener&) {
    AudioManager::Instance().PlaySound(AudioConst::HAMMER);
}

}  // namespace quell
