/*
 * Setters only mark what changed; the mesh is rebuilt when GetMesh next finds it out of date.
 * Rebuild fills it through OnPopulateMesh, then lets the object's mesh modifiers edit the result
 * in component order.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SafeCall.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Material.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // The default is stored as null, so setting it explicitly on a graphic that already uses it
    // counts as no change.
    if (material == Material::DefaultUI()) material = nullptr;
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

const Material& Graphic::materialForRendering() const {
    return material_ ? *material_ : *Material::DefaultUI();
}

Canvas* Graphic::canvas() const {
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Rect Graphic::currentRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

const UIMesh& Graphic::GetMesh() {
    if (verticesDirty_ || currentRect() != builtRect_ || MeshIsStale()) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before building, so a SetVerticesDirty call made while the mesh is being filled
    // survives and causes another rebuild at the next GetMesh.
    verticesDirty_ = false;
    builtRect_ = currentRect();
    ++rebuildCount_;
    VertexHelper vh;
    vh.Swap(mesh_);  // reuse the old buffers
    vh.Clear();
    SafeCall("Graphic.OnPopulateMesh", [&] { OnPopulateMesh(vh); });
    meshTexture_ = mainTexture();
    for (const auto& component : gameObject().components())
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get()))
            SafeCall("IMeshModifier.ModifyMesh", [&] { modifier->ModifyMesh(vh); });
    vh.Swap(mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = currentRect();
    Color32 c = Color32::From(color_);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0, 0, 0});
    // Vertices run bottom-left, top-left, top-right, bottom-right; the two triangles share the
    // diagonal from 0 to 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
