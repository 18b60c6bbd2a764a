/*
 * Keeps a process-wide list of dirty layout roots and of enabled controllers, and lays the roots
 * out in batches. Marking climbs to the outermost connected group, so many changes in one tree
 * collapse into one entry. A batch first compares each controller's signature with the stored one
 * to find unreported changes, then rebuilds the roots from the outside in and stores new
 * signatures. Each rebuild measures and places the horizontal axis before it measures the vertical
 * one. The rebuilding flag keeps a batch from starting inside another.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SafeCall.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

namespace {

// The signature is the one taken at registration or after the last batch; a different value now
// means something changed unreported.
struct Controller {
    Ref<Component> component;
    std::uint64_t signature = 0;
};

struct State {
    // Holds each root once. The references may go null before the batch runs, which drops the
    // empty ones.
    std::vector<Ref<RectTransform>> dirty;
    std::vector<Controller> controllers;
    bool rebuilding = false;
    bool canvasHookInstalled = false;
};

State& state() {
    static State s;
    return s;
}

template <class I>
bool HasActive(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->isActiveAndEnabled() && dynamic_cast<const I*>(c.get())) return true;
    return false;
}

// Returns a snapshot of references, so callers can run component code that alters the component
// list and test each entry before using it.
template <class I>
std::vector<Ref<I>> ActiveComponents(const GameObject& go) {
    std::vector<Ref<I>> out;
    for (const auto& c : go.components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->isActiveAndEnabled())
            out.push_back(Ref<I>::FromInterface(c.get(), i));
    return out;
}

std::vector<Ref<RectTransform>> ChildRects(const GameObject& go) {
    std::vector<Ref<RectTransform>> out;
    for (const auto& child : go.children())
        if (RectTransform* rt = child->rectTransform()) out.emplace_back(rt);
    return out;
}

// Children are measured before their parent's elements, since a group adds up sizes that its
// children must already have worked out. The descent stops at a rect without active elements or
// groups, so anything below such a rect is not measured from here.
void CalculateInput(RectTransform& rect, bool horizontal) {
    const GameObject& go = rect.gameObject();
    auto elements = ActiveComponents<ILayoutElement>(go);
    // Only elements and groups care about their children's sizes: a tree without them is skipped.
    if (elements.empty() && !HasActive<ILayoutGroup>(go)) return;
    for (const auto& child : ChildRects(go))
        if (child) CalculateInput(*child, horizontal);
    for (const auto& e : elements) {
        if (!e) continue;
        // Each element runs in its own SafeCall, so the calls stay separate steps.
        SafeCall("layout input", [&] {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        });
    }
}

// Works from the parent down, because a child's own controllers need the size the parent has just
// given it. A rect without an active controller ends the descent; a layout tree beneath it has to
// be marked as a root of its own.
void Control(RectTransform& rect, bool horizontal) {
    const GameObject& go = rect.gameObject();
    auto controllers = ActiveComponents<ILayoutController>(go);
    if (controllers.empty()) return;
    auto run = [horizontal](ILayoutController& c) {
        SafeCall("layout control", [&] {
            if (horizontal)
                c.SetLayoutHorizontal();
            else
                c.SetLayoutVertical();
        });
    };
    // A rect sizes itself before it places its children.
    for (const auto& c : controllers)
        if (c && dynamic_cast<ILayoutSelfController*>(c.get())) run(*c);
    for (const auto& c : controllers)
        if (c && !dynamic_cast<ILayoutSelfController*>(c.get())) run(*c);
    for (const auto& child : ChildRects(go))
        if (child) Control(*child, horizontal);
}

void Rebuild(RectTransform& root) {
    // Anchored sizes come from the canvas: it must have its screen size before anything is measured.
    if (Canvas* canvas = root.gameObject().GetComponentInParent<Canvas>(true))
        if (Canvas* top = canvas->rootCanvas()) top->UpdateRootLayout();
    // The order of these four steps matters: heights can depend on widths, as with wrapped text,
    // so the vertical input may be gathered only after the horizontal sizes are set.
    CalculateInput(root, true);
    Control(root, true);
    CalculateInput(root, false);
    Control(root, false);
}

// The running hash feeds into every step, so the order of the values counts: swapping two children
// changes a signature as well.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2))) * 0x100000001B3ull;
}

// Compares exact bit patterns, so even the smallest size change is noticed.
std::uint64_t FloatBits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// What a pass must notice without being told: the rect's size and which children are on.
std::uint64_t Signature(const Component& controller) {
    const GameObject& go = controller.gameObject();
    std::uint64_t h = 0xCBF29CE484222325ull;
    if (const RectTransform* rt = go.rectTransform()) {
        glm::vec2 size = rt->size();
        h = Mix(Mix(h, FloatBits(size.x)), FloatBits(size.y));
    }
    // Doubling the id leaves the lowest bit free for the active flag: id 7 gives 15 when on and 14
    // when off.
    for (const auto& child : go.children()) h = Mix(h, child->id() * 2 + (child->activeSelf() ? 1 : 0));
    return h;
}

int Depth(const GameObject& go) {
    int depth = 0;
    for (const GameObject* g = go.parent(); g; g = g->parent()) ++depth;
    return depth;
}

void PruneControllers() {
    std::erase_if(state().controllers, [](const Controller& c) { return !c.component; });
}

void InstallCanvasHook() {
    // The flag is set before the hook is added and never cleared, so the canvas hook is installed
    // once however many controllers register.
    State& s = state();
    if (s.canvasHookInstalled) return;
    s.canvasHookInstalled = true;
    Canvas::AddWillRenderCanvasesHook([] { LayoutRebuilder::RebuildDirtyLayouts(); });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    // Climbs while each parent has a rect and an active group, and stops at the first gap. For a
    // text in group B inside group A inside a plain panel, A is marked; a group above the panel is
    // not reached.
    for (GameObject* parent = root->parent(); parent && parent->rectTransform(); parent = parent->parent()) {
        if (!HasActive<ILayoutGroup>(*parent)) break;
        root = parent;
    }
    // No group was found above and nothing on the rect itself controls layout, so a pass would
    // change nothing.
    if (root == &rect.gameObject() && !HasActive<ILayoutController>(*root)) return;
    RectTransform* rootRect = root->rectTransform();
    auto& dirty = state().dirty;
    for (const auto& d : dirty)
        if (d.get() == rootRect) return;
    dirty.emplace_back(rootRect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    State& s = state();
    // In a nested call the flag was already set, and only the outermost call may clear it;
    // otherwise a batch could start in the middle of the outer rebuild.
    const bool outer = !s.rebuilding;
    s.rebuilding = true;
    Rebuild(rect);
    if (outer) s.rebuilding = false;
}

void LayoutRebuilder::RebuildDirtyLayouts() {
    State& s = state();
    // Canvas hooks can arrive here while a pass is running; the roots marked meanwhile stay queued
    // for a later call.
    if (s.rebuilding) return;
    PruneControllers();
    for (Controller& c : s.controllers) {
        Component* component = c.component.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        if (Signature(*component) == c.signature) continue;
        if (RectTransform* rt = component->gameObject().rectTransform()) MarkLayoutForRebuild(*rt);
    }
    if (s.dirty.empty()) return;

    s.rebuilding = true;
    std::vector<Ref<RectTransform>> roots;
    // Emptying the shared list first lets marks made during the rebuild collect there without
    // disturbing the loop over roots.
    roots.swap(s.dirty);
    // Must come before the sort, whose comparison dereferences both references.
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r; });
    // Outer trees first: they size the rects that inner trees are laid out in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         return Depth(a->gameObject()) < Depth(b->gameObject());
                     });
    // Checked again for each root, since rebuilding an earlier one may have destroyed or switched
    // off a later one. An inactive root is dropped from the batch, not queued again.
    for (const auto& root : roots)
        if (RectTransform* rt = root.get(); rt && rt->gameObject().activeInHierarchy()) Rebuild(*rt);
    // The pass itself changes rect sizes, so signatures are taken after it; with the old ones, the
    // next batch would see its own results as new changes and rebuild again.
    for (Controller& c : s.controllers)
        if (Component* component = c.component.get()) c.signature = Signature(*component);
    s.rebuilding = false;
}

Application::HookId LayoutRebuilder::AttachTo(Application& app) {
    return app.AddHook(FramePhase::Render, "layout", [] { RebuildDirtyLayouts(); });
}

bool LayoutRebuilder::isRebuilding() {
    return state().rebuilding;
}

std::size_t LayoutRebuilder::dirtyCount() {
    return state().dirty.size();
}

void LayoutRebuilder::RegisterController(Component& controller) {
    InstallCanvasHook();
    auto& list = state().controllers;
    for (const auto& c : list)
        if (c.component.get() == &controller) return;
    // Starting with the current signature means registration alone does not count as a change; the
    // controller marks itself dirty when it needs a pass.
    list.push_back({Ref<Component>(&controller), Signature(controller)});
}

void LayoutRebuilder::UnregisterController(Component& controller) {
    // Entries whose component is already gone are removed along the way.
    std::erase_if(state().controllers,
                  [&](const Controller& c) { return !c.component || c.component.get() == &controller; });
}

}  // namespace engine
