/*
 * Runs UI input for a scene: each frame the current event system updates its input modules, picks
 * one and lets it process. Enabled systems share one static list whose front is the current one,
 * so enabling, disabling and SetCurrent all work by editing that list. Each system may own an
 * Input-phase hook, but only the current system's hook does any work. Selection and raycasting are
 * services on the same object, with selection changes reported through deselect and select events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

// Enabled event systems; the first is current.
std::vector<EventSystem*>& Systems() {
    // A function-local static is created on first use, so it does not depend on the initialization
    // order of other globals.
    static std::vector<EventSystem*> all;
    return all;
}

bool Live(const Component* c) {
    return c && c->IsAlive() && c->isActiveAndEnabled();
}

}  // namespace

EventSystem::~EventSystem() {
    auto& all = Systems();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The stored application is touched only if it is still the current one; otherwise the pointer
    // is merely compared.
    if (hookApp_ && Application::Current() == hookApp_) hookApp_->RemoveHook(hook_);
}

EventSystem* EventSystem::current() {
    auto& all = Systems();
    return all.empty() ? nullptr : all.front();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    auto& all = Systems();
    auto it = std::find(all.begin(), all.end(), eventSystem);
    if (it == all.end()) {
        if (eventSystem) Log::Warning("EventSystem: only an enabled event system can become current");
        return;
    }
    // Moves the chosen system to the front and keeps the others in order: choosing C in {A, B, C}
    // gives {C, A, B}. A null argument never gets here and changes nothing.
    std::rotate(all.begin(), it, it + 1);
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    // A second system is only warned about, not refused: it joins the list and can become current
    // once those ahead of it leave.
    for (EventSystem* other : all)
        if (other != this && other->scene() == scene())
            Log::Warning("EventSystem: {} is a second event system in the scene; only one runs",
                         gameObject().Path());
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    UpdateModules();
    Application* app = Application::Current();
    // Hooks only into the application that runs this system's scene, and only once while hookApp_
    // is set.
    if (app && &app->scene() == scene() && !hookApp_) {
        hookApp_ = app;
        hook_ = app->AddHook(FramePhase::Input, "EventSystem", [this] {
            if (current() == this) Tick();
        });
    }
}

void EventSystem::OnDisable() {
    auto& all = Systems();
    // Leaving the list comes first, so current() already names the next system while the module is
    // being deactivated.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (hookApp_) {
        if (Application::Current() == hookApp_) hookApp_->RemoveHook(hook_);
        hookApp_ = nullptr;
    }
    if (BaseInputModule* m = currentModule_.get())
        SafeCall("DeactivateModule", [&] { m->DeactivateModule(); });
    currentModule_.Reset();
}

bool EventSystem::isFocused() const {
    Application* app = Application::Current();
    return !app || app->isFocused();
}

// Rebuilds the list from the live modules on this object, in component order, which is the
// priority order Tick uses.
void EventSystem::UpdateModules() {
    modules_.clear();
    for (BaseInputModule* m : gameObject().GetComponents<BaseInputModule>()) {
        if (!Live(m)) continue;
        m->eventSystem_ = Ref<EventSystem>(this);
        modules_.emplace_back(m);
    }
    if (BaseInputModule* m = currentModule_.get(); m && !Live(m)) currentModule_.Reset();
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    // Tick may ask for the running module every frame; returning here avoids deactivating and
    // reactivating it.
    if (currentModule_.get() == module) return;
    if (BaseInputModule* old = currentModule_.get())
        SafeCall("DeactivateModule", [&] { old->DeactivateModule(); });
    currentModule_ = Ref<BaseInputModule>(module);
    if (module) SafeCall("ActivateModule", [&] { module->ActivateModule(); });
}

void EventSystem::Tick() {
    // Works on a copy, because a module's callback may lead to UpdateModules, which clears
    // modules_. Liveness is checked again before each use for the same reason.
    const std::vector<Ref<BaseInputModule>> modules = modules_;
    for (const auto& ref : modules)
        if (BaseInputModule* m = ref.get(); Live(m)) SafeCall("UpdateModule", [&] { m->UpdateModule(); });

    // The first module that wants to run takes over; otherwise the running one stays.
    BaseInputModule* wanted = nullptr;
    for (const auto& ref : modules) {
        BaseInputModule* m = ref.get();
        if (Live(m) && m->IsModuleSupported() && m->ShouldActivateModule()) {
            wanted = m;
            break;
        }
    }
    // Fallback when no module asks to run and none is running: the first supported one is taken
    // even though it did not ask.
    if (!wanted && !Live(currentModule_.get())) {
        for (const auto& ref : modules)
            if (BaseInputModule* m = ref.get(); Live(m) && m->IsModuleSupported()) {
                wanted = m;
                break;
            }
    }
    if (wanted) ChangeEventModule(wanted);
    // A module activated this frame processes at once, so a tap in that frame is not lost.
    if (BaseInputModule* m = currentModule_.get(); Live(m)) SafeCall("Process", [&] { m->Process(); });
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // Deselect and select handlers may call back into this method; such nested changes are
    // refused, so one change finishes before another starts.
    if (selecting_) {
        Log::Error("EventSystem: cannot select {} while already selecting an object",
                   selected ? selected->Path() : std::string("nothing"));
        return;
    }
    if (selected_.get() == selected) return;
    selecting_ = true;
    BaseEventData fallback(this);
    BaseEventData& data = pointer ? *pointer : fallback;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data);
    // Set between the two events, so deselect handlers still find the old object selected and
    // select handlers find the new one.
    selected_ = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, data);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    BaseRaycaster::Pass pass;
    // Iterates over its own copy, so a change to the registered list during a raycast does not
    // disturb the loop.
    const std::vector<BaseRaycaster*> raycasters = BaseRaycaster::All();
    for (BaseRaycaster* r : raycasters)
        if (Live(r) && r->scene() == scene()) SafeCall("Raycast", [&] { r->Raycast(eventData, results); });
    // Greater depth comes first, then the shorter distance: depth 5 at distance 9 precedes depth 3
    // at distance 1. Full ties keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = currentModule_.get();
    return m && m->IsPointerOverGameObject(pointerId);
}

}  // namespace engine
