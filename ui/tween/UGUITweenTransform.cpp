/*
 * Carries the object's position, rotation and scale towards another transform, reading that target
 * again at each update so that a moving one is followed. A start transform, when set, is read
 * afresh too; otherwise the pose captured at the first update serves as the start.
 */
#include "ui/tween/UGUITweenTransform.h"

#include <algorithm>

namespace quell {

void UGUITweenTransform::SetFromValue(const engine::Value& v) {
    // A value that Accepts refuses leaves the reference as it was.
    if (Accepts(v, engine::ValueKind::Object)) from = v.AsObject().As<engine::Transform>();
}

void UGUITweenTransform::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Object)) to = v.AsObject().As<engine::Transform>();
}

void UGUITweenTransform::OnUpdate(float factor, bool isFinished) {
    engine::Transform* end = to.get();
    // Without a target nothing is written and no start pose is captured yet.
    if (!end) return;
    if (!mTrans) {
        // The start pose is taken once, at the first update.
        mTrans = engine::Ref<engine::Transform>(&transform());
        mPos = mTrans->position();
        mRot = mTrans->rotation();
        mScale = mTrans->localScale();
    }
    engine::Transform& self = *mTrans;
    // Only the turn is held to 0 to 1: at a factor of 1.1 position and scale run a tenth past the
    // end, while the rotation stops there.
    const float turn = std::clamp(factor, 0.0f, 1.0f);
    if (engine::Transform* start = from.get()) {
        self.SetPosition(start->position() * (1.0f - factor) + end->position() * factor);
        self.SetLocalScale(start->localScale() * (1.0f - factor) + end->localScale() * factor);
        self.SetRotation(glm::slerp(start->rotation(), end->rotation(), turn));
    } else {
        self.SetPosition(mPos * (1.0f - factor) + end->position() * factor);
        self.SetLocalScale(mScale * (1.0f - factor) + end->localScale() * factor);
        self.SetRotation(glm::slerp(mRot, end->rotation(), turn));
    }
    if (parentWhenFinished && isFinished) self.SetParent(end);
}

UGUITweenTransform* UGUITweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* to) {
    // A null start selects the captured pose.
    return Begin(go, duration, nullptr, to);
}

UGUITweenTransform* UGUITweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* from,
                                              engine::Transform* to) {
    UGUITweenTransform* comp = UGUITweener::Begin<UGUITweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = engine::Ref<engine::Transform>(from);
    comp->to = engine::Ref<engine::Transform>(to);
    // Both references must be in place first, as finishing applies the end pose.
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
