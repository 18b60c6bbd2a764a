/*
 * Holds what input modules share: choosing the input source, telling the event system when a
 * module is switched on or off, and turning a change of hover target into exit and enter events.
 * The hover state lives in the PointerEventData passed in, where pointerEnter is the target last
 * entered and hovered lists the objects that were sent an enter. OnEnable stores the event system
 * that OnDisable, Start and the event data getters use afterwards.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

// What a module reads when nothing was installed (headless runs): no pointers, no keys.
class NoInput final : public IInputSource {
public:
    void BeginFrame() override {}
    bool touchSupported() const override { return false; }
    int touchCount() const override { return 0; }
    Touch GetTouch(int) const override { return {}; }
    bool mousePresent() const override { return false; }
    glm::vec2 mousePosition() const override { return {0.0f, 0.0f}; }
    glm::vec2 mouseScrollDelta() const override { return {0.0f, 0.0f}; }
    bool GetMouseButton(MouseButton) const override { return false; }
    bool GetMouseButtonDown(MouseButton) const override { return false; }
    bool GetMouseButtonUp(MouseButton) const override { return false; }
    float GetAxisRaw(std::string_view) const override { return 0.0f; }
    bool GetButtonDown(std::string_view) const override { return false; }
};

Ref<IInputSource>& DefaultSource() {
    static Ref<IInputSource> source;
    return source;
}

// Lists start and its ancestors, child first, up to but not including stopAt; a null stopAt walks
// to the root. The chain is built before any handler runs and holds Refs, since handlers may
// destroy or move objects while the caller loops over it.
std::vector<Ref<GameObject>> ChainFrom(GameObject* start, const GameObject* stopAt) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = start; g && g != stopAt; g = g->parent()) chain.emplace_back(g);
    return chain;
}

// Counts the object itself, so a root has depth 1 and null has 0.
int Depth(const GameObject* go) {
    int d = 0;
    for (; go; go = go->parent()) ++d;
    return d;
}

}  // namespace

BaseInputModule::~BaseInputModule() = default;

// Resolved anew on each call, so a changed default reaches modules without an override at once.
IInputSource& BaseInputModule::input() const {
    if (IInputSource* s = inputOverride_.get()) return *s;
    if (IInputSource* s = DefaultSource().get()) return *s;
    static NoInput none;
    return none;
}

void BaseInputModule::SetDefaultInput(Ref<IInputSource> source) {
    DefaultSource() = std::move(source);
}

IInputSource* BaseInputModule::defaultInput() {
    return DefaultSource().get();
}

void BaseInputModule::OnEnable() {
    EventSystem* es = GetComponent<EventSystem>();
    eventSystem_ = Ref<EventSystem>(es);
    if (es && es->isActiveAndEnabled()) es->UpdateModules();
}

void BaseInputModule::Start() {
    if (!eventSystem_)
        Log::Error("{}: an input module runs only beside an EventSystem on its object", gameObject().Path());
}

void BaseInputModule::OnDisable() {
    // Goes through the stored Ref, so nothing is called when the event system went first.
    if (EventSystem* es = eventSystem_.get(); es && es->isActiveAndEnabled()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates)
        if (r.gameObject) return r;
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Squared lengths spare a square root. With a dead zone of 0.6, (0.5, 0.3) gives 0.34 < 0.36
    // and so None, while (0.5, 0.4) gives 0.41 and Right. A tie such as (1, 1) falls through to
    // the vertical axis and gives Up.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* t = a; t; t = t->parent())
        if (b->IsDescendantOf(t)) return t;
    return nullptr;
}

// With A and B both children of R, moving from A to B sends exit to A and enter to B; R is the
// common root and gets neither.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    auto& hovered = data.hovered;
    hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [](const Ref<GameObject>& h) { return !h; }),
                  hovered.end());
    GameObject* entered = data.pointerEnter.get();

    // Nothing hovered before (or nothing now): every hovered object gets its exit.
    if (!newEnterTarget || !entered) {
        // Emptied before the handlers run, so a handler that touches data.hovered cannot disturb
        // this loop. After a move from parent to child the list reads parent, child, which is why
        // it has to be sorted.
        std::vector<Ref<GameObject>> left = std::move(hovered);
        hovered.clear();
        // Children leave before their parents, as they entered after them.
        std::stable_sort(left.begin(), left.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
            return Depth(a.get()) > Depth(b.get());
        });
        for (const auto& h : left) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data);
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (entered == newEnterTarget) return;

    // Entered may be null here, with nothing hovered before or the old target gone. The common
    // root is then null too, and the new target's whole chain up to the root is entered.
    GameObject* common = FindCommonRoot(entered, newEnterTarget);
    // An exit handler may destroy the common root; the Ref then reads null and the enter chain
    // runs to the root.
    const Ref<GameObject> commonRef(common);
    for (const auto& ref : ChainFrom(entered, common)) {
        GameObject* g = ref.get();
        if (!g) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(g, data);
        hovered.erase(std::remove(hovered.begin(), hovered.end(), ref), hovered.end());
    }
    // Set between the two loops, so exit handlers still see the old target and enter handlers see
    // the new one.
    data.pointerEnter = Ref<GameObject>(newEnterTarget);
    for (const auto& ref : ChainFrom(newEnterTarget, commonRef.get())) {
        GameObject* g = ref.get();
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(g, data);
        hovered.push_back(ref);
    }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    // One object is created on first use and then reused, so each call overwrites what an earlier
    // caller still refers to.
    if (!axisEventData_) axisEventData_ = std::make_unique<AxisEventData>(eventSystem());
    axisEventData_->Reset();
    axisEventData_->moveVector = {x, y};
    axisEventData_->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!baseEventData_) baseEventData_ = std::make_unique<BaseEventData>(eventSystem());
    baseEventData_->Reset();
    return *baseEventData_;
}

}  // namespace engine
