/*
 * Plays a points label that fades in, rises, grows and fades out. Init takes the panel's
 * horizontal limits and works out sideways offsets for the picture, and Play uses both to place it
 * before starting the tweens. Fades run on the canvas group while movement and scale run on its
 * transform, so Play stops the two separately.
 */
#include "game/board/ComboItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/MachinePanelX.h"

namespace quell {

void ComboItem::Init(MachinePanelX* panel) {
    machinePanel = engine::Ref<MachinePanelX>(panel);
    if (panel) {
        std::array<glm::vec3, 4> corners{};
        panel->GetComboLimit(corners);
        for (const glm::vec3& corner : corners) {
            minPosX = std::min(minPosX, corner.x);
            maxPosX = std::max(maxPosX, corner.x);
        }
    }
    if (engine::Image* picture = image.get()) {
        const float y = picture->gameObject().transform().localPosition().y;
        engine::RectTransform* rect = picture->gameObject().rectTransform();
        // A picture 200 wide gets offsets of 40 and -40; without a RectTransform the width is 0
        // and so are both offsets.
        const float w = rect ? rect->rect().width : 0.0f;
        offsetRightVec = glm::vec3(w / 5.0f, y, 0.0f);
        offsetLeftVec = glm::vec3(-w / 5.0f, y, 0.0f);
        originalVec.y = y;
    }
}

void ComboItem::Play(glm::vec3 position, int txt, int level) {
    if (engine::Text* label = text.get()) label->SetText("+" + std::to_string(txt));
    engine::CanvasGroup* group = canvasGroup.get();
    if (group) group->SetAlpha(0.0f);
    gameObject().SetActive(true);

    if (level > 1)
        if (engine::Image* picture = image.get()) {
            // A label left of the limits gets its picture on the right, one beyond the right edge
            // gets it on the left, and between them it stays centred.
            glm::vec3 place = originalVec;
            if (position.x < minPosX)
                place = offsetRightVec;
            else if (position.x > maxPosX)
                place = offsetLeftVec;
            picture->gameObject().transform().SetLocalPosition(place);
        }

    gameObject().transform().SetPosition(position);
    if (!group) return;
    engine::Transform& t = group->gameObject().transform();
    // A label played again while it still runs starts over.
    engine::tweens::Kill(group);
    engine::tweens::Kill(&t);
    group->SetAlpha(0.0f);
    // The moving part is normally a child; on the label's own node it rises from where it stands.
    const bool ownNode = &group->gameObject() == &gameObject();
    // SetPosition above already placed the label, so when both share a node the rise must start
    // from that local position; zero would throw the label back to its parent's origin.
    const glm::vec3 origin = ownNode ? t.localPosition() : glm::vec3(0.0f);
    t.SetLocalPosition(origin);
    t.SetLocalScale(glm::vec3(1.0f));
    engine::tweens::Fade(*group, 1.0f, 0.1f);
    engine::tweens::LocalMove(t, origin + glm::vec3(0.0f, 200.0f, 0.0f), 0.6f);
    engine::tweens::Scale(t, glm::vec3(1.25f, 1.25f, 1.0f), 0.6f);
    // The wait of 0.5 plus the fade of 0.1 ends at 0.6, together with the rise and the growth.
    engine::tweens::Fade(*group, 0.0f, 0.1f).SetDelay(0.5f);
}

void ComboItem::HideAnim() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    engine::Transform& t = group->gameObject().transform();
    engine::tweens::Fade(*group, 0.0f, 0.3f);
    engine::tweens::Scale(t, 1.5f, 0.2f);
    engine::tweens::LocalMove(t, glm::vec3(0.0f, 190.0f, 0.0f), 0.2f);
}

void ComboItem::HideAnim2() {
    if (engine::CanvasGroup* group = canvasGroup.get())
        engine::tweens::Fade(*group, 0.0f, 0.3f).SetDelay(0.2f);
}

}  // namespace quell
