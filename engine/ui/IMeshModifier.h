#pragma once

namespace engine {

class VertexHelper;

// Implemented by components on a graphic's object that rewrite its mesh (shadow, outline,
// gradient). Called in component order on every rebuild, whether or not the component is enabled:
// each modifier decides for itself whether to act.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
