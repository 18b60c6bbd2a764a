#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/object/Color.h"
#include "engine/scene/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class Texture;

// Something drawn on a canvas. It builds its mesh in local (rect) coordinates when something
// changed, passes it through the IMeshModifier components of its object, and keeps it for the
// renderers.
class Graphic : public UIBehaviour {
public:
    Graphic() : UIBehaviour(kGraphic) {}

    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Null means the default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    const Material& materialForRendering() const;

    // The texture the mesh samples; null draws vertex colours only.
    virtual std::shared_ptr<const Texture> mainTexture() const { return nullptr; }

    // Nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { ++materialVersion_; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    bool verticesDirty() const { return verticesDirty_; }

    // The mesh, rebuilt first if it is out of date (dirty, or the rect changed size).
    const UIMesh& GetMesh();
    // The texture the current mesh was built against.
    const std::shared_ptr<const Texture>& meshTexture() const { return meshTexture_; }
    void Rebuild();
    std::uint64_t rebuildCount() const { return rebuildCount_; }

    // Renderers (particles, trails) take their own place among the canvases by this sorting order
    // instead of drawing in their canvas's place; ordinary graphics have none.
    virtual std::optional<int> ownSortingOrder() const { return std::nullopt; }

    // Sizes a layout would give it; 0 when it has no opinion.
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

    void OnEnable() override { SetAllDirty(); }
    void OnTransformParentChanged() override { SetAllDirty(); }

protected:
    // Fills the mesh in local coordinates. The default: the rect as one quad in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Extra reasons a subclass has to rebuild (a font atlas that changed, say).
    virtual bool MeshIsStale() const { return false; }

    Rect currentRect() const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool verticesDirty_ = true;
    std::uint64_t materialVersion_ = 0;
    UIMesh mesh_;
    std::shared_ptr<const Texture> meshTexture_;
    Rect builtRect_;
    std::uint64_t rebuildCount_ = 0;
};

}  // namespace engine
