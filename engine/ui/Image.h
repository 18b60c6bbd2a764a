#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Shows a sprite (or a plain colour rect without one): stretched over the rect, nine-sliced by the
// sprite's border, or filled part-way horizontally, vertically or radially.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    // radial 0 bottom, 1 right, 2 top, 3 left.

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // A sprite by resource path, as templates name it ("Common/panel_bg"); logged when missing.
    const std::string& spritePath() const { return spritePath_; }
    void SetSpritePath(std::string path);

    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);

    // The enumerations by name, as templates set them ("sliced", "radial360").
    std::string typeName() const;
    void SetTypeName(const std::string& name);
    std::string fillMethodName() const;
    void SetFillMethodName(const std::string& name);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<const Texture> mainTexture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    glm::vec4 OuterUV() const;
    void AddQuad(VertexHelper& vh, glm::vec2 posMin, glm::vec2 posMax, glm::vec2 uvMin,
                 glm::vec2 uvMax) const;
    void GenerateSimple(VertexHelper& vh) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    void GenerateRadial(VertexHelper& vh, Rect r, glm::vec4 uv) const;

    std::shared_ptr<const Sprite> sprite_;
    std::string spritePath_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
