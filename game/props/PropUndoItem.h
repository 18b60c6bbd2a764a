#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace quell {

class PropItem;

// The undo button: a tap takes back the last placement (board, hand, preview and score) for one
// undo, once the board has been ready at least once and only while it waits for the player.
// Shakes when a placement wasted a merge. A tap with no undo left is the PropItem's add rule.
class PropUndoItem : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* ON_PREDICT_ERROR_STEP = "ON_PREDICT_ERROR_STEP";

    bool canProp = false;
    engine::Ref<PropItem> propItem;

    // False when nothing happened (and nothing was spent).
    bool OnClick();

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    void OnMachineReady();
    void OnErrorStep();

    bool listening_ = false;
};

}  // namespace quell
