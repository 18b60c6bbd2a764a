#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Every awake graphic raycaster with its object, enabled or not: a disabled raycaster still owns
// its graphics, so switching it off makes them unhittable rather than handing them upward.
std::vector<std::pair<const GameObject*, GraphicRaycaster*>>& Owners() {
    static std::vector<std::pair<const GameObject*, GraphicRaycaster*>> all;
    return all;
}

GraphicRaycaster* RaycasterOn(const GameObject* go) {
    for (const auto& [object, raycaster] : Owners())
        if (object == go) return raycaster;
    return nullptr;
}

// Facts about the ancestors of the object last looked at, root first. Items come in hierarchy
// order, so consecutive items share most of their ancestors and each fact is worked out once per
// object rather than once per item and level (a transform asked for its world matrix walks all
// its parents again).
template <class Fact>
class AncestorChain {
public:
    // `make(object, parentFact)` gives an object's fact from its parent's (null for a root).
    template <class Make>
    const Fact& Get(const GameObject& go, Make&& make) {
        path_.clear();
        for (const GameObject* g = &go; g; g = g->parent()) path_.push_back(g);
        std::size_t keep = 0;
        const std::size_t n = path_.size();
        while (keep < chain_.size() && keep < n && chain_[keep].first == path_[n - 1 - keep]) ++keep;
        chain_.resize(keep);
        for (std::size_t i = keep; i < n; ++i) {
            const GameObject* g = path_[n - 1 - i];
            chain_.emplace_back(g, make(*g, i > 0 ? &chain_[i - 1].second : nullptr));
        }
        return chain_.back().second;
    }
    void Clear() { chain_.clear(); }

private:
    std::vector<std::pair<const GameObject*, Fact>> chain_;
    std::vector<const GameObject*> path_;
};

struct Placement {
    glm::mat4 world{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The scene's draw order, shared by the raycasters of one pass, with the owner of every item.
struct SceneSnapshot {
    std::uint64_t pass = 0;
    Scene* scene = nullptr;
    std::vector<DrawItem> items;
    std::vector<GraphicRaycaster*> owner;
    AncestorChain<GraphicRaycaster*> owners;
    AncestorChain<Placement> placements;

    void Build(Scene& s, std::uint64_t passId) {
        pass = passId;
        scene = &s;
        CollectDrawOrder(s, items);
        owners.Clear();
        placements.Clear();
        owner.assign(items.size(), nullptr);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Graphic* g = items[i].graphic.get();
            if (!g) continue;
            owner[i] = owners.Get(g->gameObject(), [](const GameObject& go, GraphicRaycaster* const* parent) {
                GraphicRaycaster* own = RaycasterOn(&go);
                return own ? own : parent ? *parent : nullptr;
            });
        }
    }

    const Placement& PlacementOf(const GameObject& go) {
        return placements.Get(go, [](const GameObject& g, const Placement* parent) {
            const Transform& t = g.transform();
            Placement p{t.localMatrix(), t.localRotation()};
            if (parent) {
                p.world = parent->world * p.world;
                p.rotation = parent->rotation * p.rotation;
            }
            return p;
        });
    }
};

SceneSnapshot& Snapshot(Scene& scene) {
    static SceneSnapshot shared;
    const std::uint64_t pass = BaseRaycaster::currentPass();
    if (pass == 0 || shared.pass != pass || shared.scene != &scene) shared.Build(scene, pass);
    return shared;
}

// Filters on the graphic's object and above it, up to the canvas that sorts it.
bool PassesFilters(const Graphic& graphic, glm::vec2 screenPoint, const Camera* camera) {
    for (GameObject* g = &graphic.gameObject(); g; g = g->parent()) {
        bool sortingRoot = false;
        for (const auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting())
                sortingRoot = true;
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
        }
        if (sortingRoot) break;
    }
    return true;
}

}  // namespace

GraphicRaycaster::~GraphicRaycaster() {
    GraphicRaycaster::OnDestroy();
}

void GraphicRaycaster::Awake() {
    auto& all = Owners();
    for (const auto& entry : all)
        if (entry.second == this) return;
    all.emplace_back(&gameObject(), this);
}

void GraphicRaycaster::OnDestroy() {
    auto& all = Owners();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const auto& e) { return e.second == this; }),
              all.end());
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->renderCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Scene* s = scene();
    if (!s) return;
    SceneSnapshot& snap = Snapshot(*s);
    const glm::vec2 sp = eventData.position;
    // Most items share a few cameras: the pointer's ray through each is worked out once.
    const Camera* rayCamera = nullptr;
    Ray ray{{sp, -1.0e4f}, {0, 0, 1}};
    glm::vec3 viewDir{0, 0, 1};
    int found = 0;
    for (std::size_t i = snap.items.size(); i-- > 0;) {
        if (snap.owner[i] != this) continue;
        const DrawItem& item = snap.items[i];
        Graphic* graphic = item.graphic.get();
        if (!graphic || !graphic->raycastTarget() || !item.blocksRaycasts) continue;
        if (item.clipped && !item.clipRect.Contains(sp)) continue;
        RectTransform* rt = graphic->rectTransform();
        if (!rt) continue;
        const Camera* camera = item.camera.get();
        if (camera && !camera->pixelRect().Contains(sp)) continue;

        // The point where the pointer's ray meets the graphic's plane, in its rect's coordinates
        // (as RectTransform::ContainsScreenPoint finds it).
        const Placement& placement = snap.PlacementOf(graphic->gameObject());
        const glm::mat4& world = placement.world;
        const glm::vec3 origin = glm::vec3(world[3]);
        const glm::vec3 normal = placement.rotation * glm::vec3(0, 0, 1);
        if (camera != rayCamera) {
            rayCamera = camera;
            ray = camera ? camera->ScreenPointToRay(sp) : Ray{{sp, -1.0e4f}, {0, 0, 1}};
            viewDir = camera ? camera->transform().TransformDirection({0, 0, 1}) : glm::vec3(0, 0, 1);
        }
        const float denom = glm::dot(ray.direction, normal);
        if (std::fabs(denom) < 1e-6f) continue;
        const glm::vec3 onPlane =
            ray.origin + ray.direction * (glm::dot(origin - ray.origin, normal) / denom);
        const glm::vec2 local = glm::vec2(glm::inverse(world) * glm::vec4(onPlane, 1.0f));
        const Rect r = rt->rect();
        if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) continue;

        if (ignoreReversedGraphics && glm::dot(viewDir, normal) <= 0.0f) continue;

        float distance = 0.0f;
        if (camera) {
            const float along = glm::dot(viewDir, ray.direction);
            if (along <= 0.0f) continue;
            distance = glm::dot(viewDir, origin - ray.origin) / along;
            if (distance < 0.0f) continue;  // behind the camera
        }
        if (!PassesFilters(*graphic, sp, camera)) continue;

        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&graphic->gameObject());
        hit.module = Ref<BaseRaycaster>(this);
        hit.distance = distance;
        hit.index = found++;
        hit.depth = static_cast<int>(i);
        hit.screenPosition = sp;
        hit.worldNormal = -normal;
        hit.worldPosition = onPlane;
        results.push_back(hit);
    }
}

}  // namespace engine
