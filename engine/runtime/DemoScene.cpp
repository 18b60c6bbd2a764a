/*
 * Builds the demo scene from two templates and connects its controls. BuildDemoScene instantiates
 * the scene first, then looks up nodes by path to fill the list and attach listeners, so the paths
 * here must match the node names in the templates. A missing node is mostly logged and costs only
 * its own feature. Listeners keep Refs to their targets and test them on each call. DemoDraggable
 * runs on its own from drag events once it is added to the die.
 */
#include "engine/runtime/DemoScene.h"

#include <iterator>
#include <memory>
#include <string>

#include <fmt/core.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kRowCount = 20;
// Where the info panel rests when shown, and off the right edge of the screen when hidden.
constexpr float kPanelShownX = 0.0f;
constexpr float kPanelHiddenX = 1100.0f;

// The pip colours of the dice, one per row in turn.
const Color kRowColors[] = {
    Color::FromBytes(0xD6, 0x45, 0x3D), Color::FromBytes(0xF0, 0x88, 0x3A),
    Color::FromBytes(0xC8, 0x96, 0x1E), Color::FromBytes(0x4C, 0xA8, 0x5A),
    Color::FromBytes(0x2F, 0x6F, 0xD0), Color::FromBytes(0x8A, 0x56, 0xC2),
};

// The component of the node at `path`; a template that lost it is logged.
template <class T>
T* Find(GameObject& root, const char* path) {
    GameObject* go = root.Find(path);
    T* component = go ? go->GetComponent<T>() : nullptr;
    if (!component) Log::Error("demo scene: '{}' is missing or lacks the component the demo needs", path);
    return component;
}

void FillList(GameObject& root, const Template& row) {
    GameObject* content = root.Find("ScrollView/Viewport/Content");
    if (!content) {
        Log::Error("demo scene: no list content at 'ScrollView/Viewport/Content'");
        return;
    }
    for (int i = 0; i < kRowCount; ++i) {
        GameObject* r = row.Instantiate(*content);
        r->SetName(fmt::format("Row_{}", i + 1));
        if (auto* label = Find<Text>(*r, "Text_Label")) label->SetText(fmt::format("Row {}", i + 1));
        // The icon is optional, so its absence is not logged. Colours repeat after six rows: row 7
        // has i = 6, and 6 % 6 is the first colour again.
        if (GameObject* icon = r->Find("Image_Icon"))
            if (auto* image = icon->GetComponent<Image>())
                image->SetColor(kRowColors[i % std::size(kRowColors)]);
    }
}

void WirePanelButton(GameObject& root) {
    auto* button = Find<Button>(root, "Button_Panel");
    auto* label = Find<Text>(root, "Button_Panel/Text");
    auto* panel = Find<RectTransform>(root, "Panel_Info");
    // The label is not required: without it the panel still slides and the caption is skipped.
    if (!button || !panel) return;
    // Kept on the heap so that copies of the listener share one state, and so the lambda can
    // change it without being mutable. It starts false, so the first tap slides the panel in.
    auto shown = std::make_shared<bool>(false);
    Ref<RectTransform> panelRef(panel);
    Ref<Text> labelRef(label);
    button->onClick.AddListener([shown, panelRef, labelRef] {
        RectTransform* rect = panelRef.get();
        if (!rect) return;
        *shown = !*shown;
        tweens::Kill(rect);  // a tap mid-flight turns the panel round
        tweens::AnchorPosX(*rect, *shown ? kPanelShownX : kPanelHiddenX, 0.45f)
            .SetEase(*shown ? Ease::OutBack : Ease::InCubic);
        if (Text* text = labelRef.get()) text->SetText(*shown ? "Hide panel" : "Show panel");
    });
}

void WireSlider(GameObject& root) {
    auto* slider = Find<Slider>(root, "Slider");
    auto* label = Find<Text>(root, "Text_Slider");
    if (!slider || !label) return;
    Ref<Text> labelRef(label);
    auto show = [labelRef](float value) {
        if (Text* text = labelRef.get()) text->SetText(fmt::format("Value {}", static_cast<int>(value)));
    };
    // Shown once by hand, since the listener runs only on later changes. The cast drops the
    // fraction: 3.9 reads "Value 3".
    show(slider->value());
    slider->onValueChanged.AddListener(show);
}

void WireBurstButton(GameObject& root) {
    auto* button = Find<Button>(root, "Button_Burst");
    auto* particles = Find<ParticleSystem>(root, "ParticleSpot");
    if (!button || !particles) return;
    Ref<ParticleSystem> particlesRef(particles);
    button->onClick.AddListener([particlesRef] {
        if (ParticleSystem* p = particlesRef.get()) p->Play();
    });
}

}  // namespace

bool DemoDraggable::PointerInParent(glm::vec2 screenPoint, const PointerEventData& eventData,
                                    glm::vec2& local) const {
    // The point is wanted in the parent's space because localPosition is measured there. Without a
    // RectTransform parent the cast gives null and the drag is ignored.
    const auto* parent = dynamic_cast<const RectTransform*>(transform().parent());
    return parent && parent->ScreenPointToLocalPoint(screenPoint, eventData.pressEventCamera(), local);
}

void DemoDraggable::OnBeginDrag(PointerEventData& eventData) {
    // Other buttons leave dragging_ false, which makes the later drag and end events do nothing.
    if (eventData.button != InputButton::Left) return;
    // Grabbed where the finger went down, so the die does not lag by the drag threshold.
    glm::vec2 local;
    if (!PointerInParent(eventData.pressPosition, eventData, local)) return;
    // Offset from pointer to die, held for the whole drag. With the die at (100, 50) and the press
    // at (90, 45) it is (10, 5), so a pointer at (200, 80) puts the die at (210, 85).
    grab_ = glm::vec2(transform().localPosition()) - local;
    dragging_ = true;
    transform().SetLocalScale(glm::vec3(1.08f, 1.08f, 1.0f));  // lifted
}

void DemoDraggable::OnDrag(PointerEventData& eventData) {
    glm::vec2 local;
    if (!dragging_ || !PointerInParent(eventData.position, eventData, local)) return;
    transform().SetLocalPosition({local + grab_, transform().localPosition().z});
}

void DemoDraggable::OnEndDrag(PointerEventData&) {
    // Letting go and being disabled mid-drag end the same way. The dragging_ test there makes a
    // second call harmless, as when the end event follows a disable.
    OnDisable();
}

void DemoDraggable::OnDisable() {
    if (!dragging_) return;
    dragging_ = false;
    // Returns to a scale of 1, not to a remembered one, so a die scaled otherwise in the template
    // would lose that after a drag.
    transform().SetLocalScale(glm::vec3(1.0f));
}

GameObject* BuildDemoScene(Application& app) {
    auto tpl = Resources::LoadTemplate("Demo/DemoScene");
    auto row = Resources::LoadTemplate("Demo/DemoRow");
    // Both templates are checked before the scene is touched, so a failed load adds no root.
    if (!tpl || !row) {
        Log::Error("demo scene: the templates Demo/DemoScene and Demo/DemoRow must load");
        return nullptr;
    }
    GameObject* root = app.scene().AddRoot(tpl->Instantiate());
    root->SetName("DemoScene");
    FillList(*root, *row);
    WirePanelButton(*root);
    WireSlider(*root);
    if (GameObject* die = root->Find("Image_Drag"))
        die->AddComponent<DemoDraggable>();
    else
        Log::Error("demo scene: no 'Image_Drag' to drag");
    WireBurstButton(*root);
    return root;
}

}  // namespace engine
