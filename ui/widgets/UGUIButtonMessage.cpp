/*
 * Turns pointer and selection events into a call by name on a target object. The handlers forward
 * to the bool methods, which compare the event with the one configured trigger, and a match
 * reaches Send. Send gathers the receivers, then SendTo delivers the message to them one at a time
 * with this control's object as the argument.
 */
#include "ui/widgets/UGUIButtonMessage.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/delegates/UGUIMessage.h"

namespace quell {

namespace {

// Walks depth first, adding a parent before its children. An inactive child is skipped together
// with everything below it.
void CollectActive(engine::GameObject& go, std::vector<engine::GameObject*>& out) {
    for (const auto& child : go.children()) {
        if (!child->activeInHierarchy()) continue;
        out.push_back(child.get());
        CollectActive(*child, out);
    }
}

}  // namespace

void UGUIButtonMessage::Start() {
    mStarted = true;
}

void UGUIButtonMessage::OnHover(bool isOver) {
    if (!enabled()) return;
    if ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut)) Send();
}

void UGUIButtonMessage::OnPress(bool isPressed) {
    if (!enabled()) return;
    if ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease)) Send();
}

// Selection counts as hovering: selecting fires an OnMouseOver trigger and deselecting an
// OnMouseOut one.
void UGUIButtonMessage::OnSelect(bool selected) {
    if (enabled()) OnHover(selected);
}

void UGUIButtonMessage::OnClick() {
    if (enabled() && trigger == Trigger::OnClick) Send();
}

void UGUIButtonMessage::OnDoubleClick() {
    if (enabled() && trigger == Trigger::OnDoubleClick) Send();
}

void UGUIButtonMessage::Send() {
    if (functionName.empty()) return;
    // The fallback is stored in the field, so later sends use it too.
    if (!target) target = engine::Ref<engine::GameObject>(&gameObject());
    engine::GameObject* receiver = target.get();
    if (!receiver) return;
    // The receivers are taken first: an operation may switch objects on or off as it runs.
    std::vector<engine::GameObject*> receivers{receiver};
    if (includeChildren) CollectActive(*receiver, receivers);
    // References replace the raw pointers before the first call, so an object destroyed by an
    // earlier receiver's operation comes back null and is skipped.
    std::vector<engine::Ref<engine::GameObject>> alive(receivers.begin(), receivers.end());
    for (const auto& ref : alive)
        if (engine::GameObject* go = ref.get()) SendTo(*go);
}

void UGUIButtonMessage::SendTo(engine::GameObject& receiver) {
    UGUIMessage::Send(&receiver, functionName, engine::Value{engine::Ref<engine::GameObject>(&gameObject())});
}

void UGUIButtonMessage::OnPointerDown(engine::PointerEventData&) {
    OnPress(true);
}
void UGUIButtonMessage::OnPointerUp(engine::PointerEventData&) {
    OnPress(false);
}
void UGUIButtonMessage::OnPointerEnter(engine::PointerEventData&) {
    OnHover(true);
}
void UGUIButtonMessage::OnPointerExit(engine::PointerEventData&) {
    OnHover(false);
}
void UGUIButtonMessage::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}
void UGUIButtonMessage::OnSelect(engine::BaseEventData&) {
    OnSelect(true);
}
void UGUIButtonMessage::OnDeselect(engine::BaseEventData&) {
    OnSelect(false);
}

}  // namespace quell
