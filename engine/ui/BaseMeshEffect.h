#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Base of the mesh effects (shadow, outline, gradient): a component beside a graphic that rewrites
// its mesh and asks for a rebuild when it is switched on or off.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Graphic* graphic() const;

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty() const;
};

}  // namespace engine
