/*
 * Draws one board cell and answers whether a world position falls inside it. OnInit applies the
 * current dice skin and subscribes to later changes, and OnDestroyed undoes the subscription and
 * the pending timer, so the two belong together. The landing highlight is a looping fade guarded
 * by isFading, while the shake hides the background until a timer brings it back. Nodes the view
 * lacks are skipped.
 */
#include "game/board/SlotItem.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "data/settings/GameSetting.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/DiceItem.h"
#include "game/board/ShowNode.h"
#include "ui/look/UIAtlasImage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

SlotItem::SlotItem() = default;
SlotItem::~SlotItem() = default;

void SlotItem::OnInit() {
    UIItemRelateView::OnInit();
    ChangeSkin(GameSetting::Instance().DiceSkinId());
    // A slot that goes through OnInit again must not subscribe twice, or one skin change would
    // call it twice.
    if (!listening_) {
        EventManager::AddEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &SlotItem::ChangeSkin);
        listening_ = true;
    }
    ShowNode(view->TxtTest, false);
    SetMask(false);
}

void SlotItem::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &SlotItem::ChangeSkin);
        listening_ = false;
    }
    AsyncProcessorManager::RemoveProcessor(timer);
    timer = 0;
    UIItemRelateView::OnDestroyed();
}

void SlotItem::ChangeSkin(int id) {
    if (id == skinId) return;
    skinId = id;
    UIAtlasImage* skin = view ? view->ImgSkin.get() : nullptr;
    if (!skin) return;
    skin->SetAtlas("Dice" + std::to_string(id));
    skin->SetSprite("Dice_bg");
}

void SlotItem::PlayDiceWillOnEffect() {
    // Hovering can ask for the highlight repeatedly; the guard keeps the running pulse, which
    // swings between alpha 0.5 and 1.0, from starting over.
    if (isFading) return;
    engine::Image* flush = view ? view->RedFlush.get() : nullptr;
    if (!flush) return;
    flush->gameObject().SetActive(true);
    engine::Color color = flush->color();
    color.a = 0.5f;
    flush->SetColor(color);
    tweener = engine::tweens::Fade(*flush, 1.0f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
    isFading = true;
}

void SlotItem::StopDiceWilOnEffect() {
    if (!isFading) return;
    isFading = false;
    engine::Image* flush = view ? view->RedFlush.get() : nullptr;
    if (!flush) return;
    // The pulse loops without end, so it is killed first; otherwise it would go on writing the
    // alpha against the fade to zero.
    engine::tweens::Kill(flush);
    // The callback holds a reference to check instead of a bare pointer, as the image may be gone
    // when the fade ends.
    engine::Ref<engine::Image> target(flush);
    engine::tweens::Fade(*flush, 0.0f, 0.2f).OnComplete([target] {
        if (engine::Image* image = target.get()) image->gameObject().SetActive(false);
    });
}

bool SlotItem::IsVecInArea(glm::vec3 worldPosition) const {
    const engine::RectTransform* rect = transform();
    if (!rect) return false;
    const engine::Camera* camera = UIPageManager::Instance().uiCamera.get();
    // Without a camera the interface is drawn straight onto the screen.
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
    return rect->ContainsScreenPoint(glm::vec2(screen), camera);
}

bool SlotItem::IsDiceInArea(const DiceItem* dice) const {
    const engine::Transform* node = dice ? dice->transform() : nullptr;
    return node && IsVecInArea(node->position());
}

bool SlotItem::IsTransfromInArea(const engine::Transform* node) const {
    return node && IsVecInArea(node->position());
}

void SlotItem::SetMask(bool enable) {
    if (view) ShowNode(view->Mask, enable);
}

void SlotItem::SetSkinAlpha(float alpha) {
    UIAtlasImage* skin = view ? view->ImgSkin.get() : nullptr;
    if (!skin) return;
    // The image the atlas component names as its target wins; without one, the image on the same
    // node is used.
    engine::Image* image = skin->target.get();
    if (!image) image = skin->GetComponent<engine::Image>();
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void SlotItem::PlayShake() {
    SetSkinAlpha(0.0f);
    // A shake still pending would give the background back too early.
    AsyncProcessorManager::RemoveProcessor(timer);
    // The timer may outlive the slot, so the callback looks the slot up through the reference.
    engine::Ref<SlotItem> self(this);
    timer = AsyncProcessorManager::AddTimeProcessor(0.5f, [self] {
        if (SlotItem* slot = self.get()) slot->ResetImageAlpha();
    });
}

void SlotItem::ResetImageAlpha() {
    // The timer has fired, so its id is dropped and a later PlayShake or OnDestroyed has no stale
    // id to remove.
    timer = 0;
    SetSkinAlpha(1.0f);
}

// Only the slot's own state is reset; the die on it is left for the caller to take off, as
// RevivalGame does right afterwards.
void SlotItem::Kill() {
    number = 0;
    if (view) ShowNode(view->TxtTest, false);
    SetMask(false);
}

}  // namespace quell
