/*
 * Turns a scene's hierarchy into one flat, back-to-front list of graphics. Collector walks the
 * roots depth-first, carrying canvas group, opacity, input flags and clip rectangle down by value,
 * and writes an item for each graphic together with the index of its sorting group. Finish then
 * orders the groups and moves the items into that order only if the walk did not already produce
 * it. Will-render hooks run before the walk, and each root canvas is laid out when it is reached,
 * before rectangles below it are measured.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// One bucket of the final sort: a root canvas, a nested canvas with its own sorting, or a single
// graphic with its own order. A null camera marks an overlay, and discovery equals the group's
// index, which settles ties in hierarchy order.
struct Group {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    Camera* camera = nullptr;
    int sortingOrder = 0;
    int discovery = 0;
};

// What an object inherits from its ancestors. It is passed by value, so a change made for one
// object reaches its descendants but not its siblings.
struct WalkState {
    int group = -1;  // -1: not under a canvas yet
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    // Meaningful only while clipped is true; an empty rectangle with clipped set means nothing
    // shows, not that clipping is off.
    Rect clip;
};

// The screen-aligned box around a rect transform's corners.
Rect ScreenBounds(const RectTransform& rt, const Camera* camera) {
    glm::mat4 m = LocalToScreenMatrix(rt, camera);
    // Starting from the opposite extremes makes the first corner set both bounds, even when its
    // coordinates are negative.
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& c : rt.GetLocalCorners()) {
        glm::vec4 p = m * glm::vec4(c, 1.0f);
        // A zero w cannot be divided by, so such a point is used undivided. For a rotated rect the
        // result is larger than the rect: a 100 by 100 square turned 45 degrees gives a box about
        // 141 wide.
        glm::vec2 s = p.w != 0 ? glm::vec2(p) / p.w : glm::vec2(p);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMax(lo, hi);
}

// Made for one pass: Walk once for each scene root, then Finish once. The output vector is not
// cleared first, because its old items are reused slot by slot.
class Collector {
public:
    explicit Collector(std::vector<DrawItem>& out) : out_(out) {}

    void Walk(GameObject& obj, WalkState state) {
        if (!obj.activeSelf()) return;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        UIBehaviour* clipper = nullptr;
        // This scratch list is shared by the whole recursion. That works because an object's
        // graphics are turned into items before Walk descends into its children, which clear it
        // again.
        graphics_.clear();
        const auto& components = obj.components();
        for (std::size_t i = 1; i < components.size(); ++i) {  // 0 is the transform
            Component* c = components[i].get();
            if (!c->isUIBehaviour() || !c->enabled()) continue;
            auto* ui = static_cast<UIBehaviour*>(c);
            // The role bits are tested independently, so one component can fill several roles. The
            // static casts rely on a component reporting only roles that match its real type.
            unsigned role = ui->uiRole();
            if (role & UIBehaviour::kCanvas) canvas = static_cast<Canvas*>(ui);
            if (role & UIBehaviour::kCanvasGroup) group = static_cast<CanvasGroup*>(ui);
            if (role & UIBehaviour::kClipper) clipper = ui;
            if (role & UIBehaviour::kGraphic) graphics_.push_back(static_cast<Graphic*>(ui));
        }
        // The first canvas on the way down becomes the root and is laid out before any box is
        // measured. A nested canvas opens a group only when it overrides sorting; otherwise its
        // graphics stay in the surrounding group.
        if (canvas) {
            if (state.group < 0) {
                canvas->UpdateRootLayout();
                AddGroup(canvas, canvas, canvas->renderCamera());
                state.group = static_cast<int>(groups_.size()) - 1;
            } else if (canvas->overrideSorting()) {
                const Group& parent = groups_[static_cast<std::size_t>(state.group)];
                // The root and camera pointers are copied into the arguments before AddGroup grows
                // the array, so it does not matter that growth can invalidate the parent
                // reference.
                AddGroup(canvas, parent.root, parent.camera);
                state.group = static_cast<int>(groups_.size()) - 1;
            }
        }
        // Applied before this object's own graphics are recorded, so they are affected too. A
        // group at 0.5 inside another at 0.5 gives 0.25, but with ignoreParentGroups it starts
        // afresh at 0.5.
        if (group) {
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
                state.interactable = group->interactable();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
            }
        }
        if (clipper && state.group >= 0) {
            if (const RectTransform* rt = obj.rectTransform()) {
                Rect box = ScreenBounds(*rt, groups_[static_cast<std::size_t>(state.group)].camera);
                // Nested clippers can only shrink the area: x from 0 to 100 met by 50 to 150
                // leaves 50 to 100. The object's own graphics are clipped by its box as well.
                state.clip = state.clipped ? state.clip.Intersect(box) : box;
                state.clipped = true;
            }
        }
        if (state.group >= 0 && !graphics_.empty()) {
            // Copied, not referenced, because a graphic with its own order appends to groups_
            // inside the loop and may move the array.
            const Group g = groups_[static_cast<std::size_t>(state.group)];
            // Only a Mask can hide its own graphic; another kind of clipper leaves this null and
            // the item visible. Children are unaffected, since visibility is not part of the
            // inherited state.
            const auto* mask = clipper ? dynamic_cast<const Mask*>(clipper) : nullptr;
            for (Graphic* graphic : graphics_) {
                int itemGroup = state.group;
                int sortingOrder = g.sortingOrder;
                // Only this graphic moves to the new group. state.group stays unchanged, so its
                // siblings and children keep the canvas's order, and the item still names that
                // canvas.
                if (std::optional<int> own = graphic->ownSortingOrder()) {  // a group of its own
                    groups_.push_back({g.canvas, g.root, g.camera, *own, static_cast<int>(groups_.size())});
                    itemGroup = static_cast<int>(groups_.size()) - 1;
                    sortingOrder = *own;
                }
                // Last frame's item in this slot mostly names the same objects: its handles are
                // kept rather than copied again.
                if (count_ == out_.size()) out_.emplace_back();
                DrawItem& item = out_[count_++];
                Keep(item.graphic, graphic);
                Keep(item.canvas, g.canvas);
                Keep(item.rootCanvas, g.root);
                Keep(item.camera, g.camera);
                item.sortingOrder = sortingOrder;
                item.clipped = state.clipped;
                item.clipRect = state.clip;
                item.alpha = state.alpha;
                item.blocksRaycasts = state.blocksRaycasts;
                item.interactable = state.interactable;
                item.visible = !mask || mask->showMaskGraphic();
                // Kept parallel to the output: entry i is the group of item i, which Finish
                // depends on.
                itemGroup_.push_back(itemGroup);
            }
        }
        // Children come after the object's own graphics, so they are drawn on top of it.
        for (const auto& child : obj.children()) Walk(*child, state);
    }

    // Stable bucket sort of the items by their group's place in the global order; nothing to do
    // when they already are in it (one canvas, or canvases met in their sorting order).
    void Finish() {
        // Drops items left over from a previous, longer list.
        out_.resize(count_);
        std::vector<int> order(groups_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const Group& x = groups_[static_cast<std::size_t>(a)];
            const Group& y = groups_[static_cast<std::size_t>(b)];
            bool xo = x.camera == nullptr, yo = y.camera == nullptr;
            if (xo != yo) return !xo;  // camera canvases first, overlays on top
            if (!xo && x.camera->depth != y.camera->depth) return x.camera->depth < y.camera->depth;
            if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
            return x.discovery < y.discovery;
        });
        std::vector<std::size_t> start(groups_.size() + 1, 0), rank(groups_.size());
        // Inverts order: for {2, 0, 1}, group 2 gets rank 0, group 0 rank 1 and group 1 rank 2.
        for (std::size_t r = 0; r < order.size(); ++r) rank[static_cast<std::size_t>(order[r])] = r;
        bool inOrder = true;
        for (std::size_t i = 1; i < itemGroup_.size() && inOrder; ++i)
            inOrder = rank[static_cast<std::size_t>(itemGroup_[i - 1])] <=
                      rank[static_cast<std::size_t>(itemGroup_[i])];
        if (inOrder) return;
        // Counts are stored one place up, so the running sum turns them into each rank's first
        // slot. Items ranked 1, 0, 1 give counts {0, 1, 2} and starts {0, 1, 3}; they land in
        // slots 1, 0 and 2, keeping equal ranks in walk order.
        for (int g : itemGroup_) ++start[rank[static_cast<std::size_t>(g)] + 1];
        for (std::size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
        std::vector<DrawItem> sorted(out_.size());
        for (std::size_t i = 0; i < out_.size(); ++i)
            sorted[start[rank[static_cast<std::size_t>(itemGroup_[i])]]++] = std::move(out_[i]);
        out_.swap(sorted);
    }

private:
    template <class T>
    static void Keep(Ref<T>& ref, T* object) {
        if (ref.get() != object) ref = Ref<T>(object);
    }

    void AddGroup(Canvas* canvas, Canvas* root, Camera* camera) {
        groups_.push_back({canvas, root, camera, canvas->sortingOrder(), static_cast<int>(groups_.size())});
    }

    std::vector<DrawItem>& out_;
    std::size_t count_ = 0;
    std::vector<Group> groups_;
    std::vector<int> itemGroup_;
    std::vector<Graphic*> graphics_;
};

// Stops at the first enabled canvas on each branch, since canvases beneath it are nested and not
// roots.
void LayOutRoots(GameObject& obj) {
    if (!obj.activeSelf()) return;
    if (auto* canvas = obj.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        canvas->UpdateRootLayout();
        return;
    }
    for (const auto& child : obj.children()) LayOutRoots(*child);
}

}  // namespace

glm::mat4 LocalToScreenMatrix(const Transform& transform, const Camera* camera) {
    glm::mat4 model = transform.localToWorldMatrix();
    if (!camera) return model;
    Rect r = camera->pixelRect();
    // Maps the camera's -1 to 1 range onto its pixel rectangle: with x 0 and width 800, -1 becomes
    // 0, 0 becomes 400 and 1 becomes 800. It is applied before the divide by w, so callers must
    // still divide.
    glm::mat4 viewport =
        glm::translate(glm::mat4(1.0f), {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f}) *
        glm::scale(glm::mat4(1.0f), {r.width * 0.5f, r.height * 0.5f, 1.0f});
    return viewport * camera->projectionMatrix() * camera->viewMatrix() * model;
}

void UpdateCanvases(Scene& scene) {
    Canvas::RunWillRenderCanvasesHooks();
    for (const auto& root : scene.roots()) LayOutRoots(*root);
}

void CollectDrawOrder(Scene& scene, std::vector<DrawItem>& out) {
    Canvas::RunWillRenderCanvasesHooks();
    Collector collector(out);
    for (const auto& root : scene.roots()) collector.Walk(*root, WalkState{});
    collector.Finish();
}

// Starts from an empty vector each time; a caller running every frame keeps its handles by passing
// its own vector to the other overload.
std::vector<DrawItem> CollectDrawOrder(Scene& scene) {
    std::vector<DrawItem> out;
    CollectDrawOrder(scene, out);
    return out;
}

}  // namespace engine
