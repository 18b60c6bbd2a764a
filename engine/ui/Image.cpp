/*
 * Builds the quads that show a sprite inside the graphic's rect. Setters that change a value mark
 * the graphic dirty, and OnPopulateMesh then picks a generator by type. The simple, sliced and
 * straight-fill paths end in AddQuad, while the radial one writes its own quads. Positions and
 * texture coordinates are cut in parallel, and pixelsPerUnit links sprite pixels to canvas units
 * for borders and preferred sizes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The point where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
glm::vec2 SquareEdgePoint(float degrees) {
    // Angles run counterclockwise from the right. Dividing by the larger component pushes the
    // point out to the edge: 45 degrees gives (1, 1).
    float a = degrees * kPi / 180.0f;
    glm::vec2 d{std::cos(a), std::sin(a)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // A new sprite can change the texture and the preferred size as well as the mesh, so more is
    // marked dirty than in the setters below.
    SetAllDirty();
}

void Image::SetSpritePath(std::string path) {
    spritePath_ = std::move(path);
    if (spritePath_.empty()) {
        SetSprite(nullptr);
        return;
    }
    auto sprite = Resources::LoadSprite(spritePath_);
    if (!sprite) Log::Warning("Image '{}': no sprite '{}'", gameObject().name(), spritePath_);
    // A sprite that failed to load is passed on as well, so the previous one is cleared, while the
    // path keeps the requested name.
    SetSprite(std::move(sprite));
}

void Image::SetType(Type type) {
    if (type_ != type) SetVerticesDirty();
    type_ = type;
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ != method) SetVerticesDirty();
    fillMethod_ = method;
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ != origin) SetVerticesDirty();
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that setting 1.5 on a full image causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (fillAmount_ != amount) SetVerticesDirty();
    fillAmount_ = amount;
}

void Image::SetFillClockwise(bool clockwise) {
    if (fillClockwise_ != clockwise) SetVerticesDirty();
    fillClockwise_ = clockwise;
}

void Image::SetFillCenter(bool fill) {
    if (fillCenter_ != fill) SetVerticesDirty();
    fillCenter_ = fill;
}

void Image::SetPreserveAspect(bool keep) {
    if (preserveAspect_ != keep) SetVerticesDirty();
    preserveAspect_ = keep;
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels take up 32
// units. Either side falls back to 100 when absent.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // Bringing the anchors together makes the size delta the full size, whatever the parent
    // measures.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size() / pixelsPerUnit());
    SetAllDirty();
}

std::shared_ptr<const Texture> Image::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0.0f;
}

glm::vec4 Image::OuterUV() const {
    return sprite_ ? sprite_->outerUV() : glm::vec4(0, 0, 1, 1);
}

// Fits the sprite's proportions into the rect and lets the pivot divide the spare room. A 200 by
// 100 sprite in a 100 by 100 rect becomes 50 high; pivot 0.5 moves it up by 25, pivot 0 leaves it
// at the bottom. Empty rects and sprites return early, as the ratios would divide by zero.
Rect Image::DrawingRect() const {
    Rect r = currentRect();
    if (!preserveAspect_ || !sprite_ || r.width <= 0 || r.height <= 0) return r;
    glm::vec2 size = sprite_->rect().size();
    if (size.x <= 0 || size.y <= 0) return r;
    glm::vec2 pivot = rectTransform() ? rectTransform()->pivot() : glm::vec2(0.5f);
    float spriteRatio = size.x / size.y, rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::AddQuad(VertexHelper& vh, glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) const {
    // Corners go bottom left, top left, top right, bottom right; positions and texture coordinates
    // must keep the same order.
    Color32 c = Color32::From(color());
    vh.AddUIVertexQuad({UIVertex::Simple({p0.x, p0.y, 0}, c, {t0.x, t0.y, 0, 0}),
                        UIVertex::Simple({p0.x, p1.y, 0}, c, {t0.x, t1.y, 0, 0}),
                        UIVertex::Simple({p1.x, p1.y, 0}, c, {t1.x, t1.y, 0, 0}),
                        UIVertex::Simple({p1.x, p0.y, 0}, c, {t1.x, t0.y, 0, 0})});
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
            GenerateSliced(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    Rect r = DrawingRect();
    glm::vec4 uv = OuterUV();
    AddQuad(vh, r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh) const {
    // Without a border there is nothing to slice. Only this fallback honours preserveAspect, since
    // the sliced path uses the full rect.
    if (!sprite_ || !sprite_->hasBorder()) {
        GenerateSimple(vh);
        return;
    }
    Rect r = currentRect();
    glm::vec4 border = sprite_->border() / pixelsPerUnit();
    // Borders wider than the rect shrink in proportion, as a small panel still shows its corners.
    if (float sum = border.x + border.z; sum > r.width && sum > 0) {
        // Borders of 30 and 10 in a rect 20 wide become 15 and 5, leaving the middle column no
        // width. Texture coordinates stay as they are, so corners are squeezed, not cropped.
        border.x *= r.width / sum;
        border.z *= r.width / sum;
    }
    if (float sum = border.y + border.w; sum > r.height && sum > 0) {
        border.y *= r.height / sum;
        border.w *= r.height / sum;
    }
    glm::vec4 outer = sprite_->outerUV(), inner = sprite_->innerUV();
    // Four cut lines per axis make a three by three grid; positions and texture coordinates share
    // the same indices.
    const std::array<float, 4> xs{r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const std::array<float, 4> ys{r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const std::array<float, 4> us{outer.x, inner.x, inner.z, outer.z};
    const std::array<float, 4> vs{outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    Rect r = DrawingRect();
    glm::vec4 uv = OuterUV();
    if (fillMethod_ == FillMethod::Radial360) {
        GenerateRadial(vh, r, uv);
        return;
    }
    glm::vec2 p0 = r.min(), p1 = r.max(), t0{uv.x, uv.y}, t1{uv.z, uv.w};
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Cutting both by the same fraction reveals the sprite instead of squashing it: a quarter of a
    // 200 wide rect from the left shows 50 units and the first quarter of the texture. Any origin
    // other than 1 counts as 0.
    if (fillOrigin_ == 1) {
        p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * fillAmount_;
        t0[axis] = t1[axis] - (t1[axis] - t0[axis]) * fillAmount_;
    } else {
        p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * fillAmount_;
        t1[axis] = t0[axis] + (t1[axis] - t0[axis]) * fillAmount_;
    }
    AddQuad(vh, p0, p1, t0, t1);
}

// One quad per quadrant that the filled arc touches: the centre, where the arc enters the quadrant,
// the quadrant's corner when the arc passes it, and where the arc leaves.
void Image::GenerateRadial(VertexHelper& vh, Rect r, glm::vec4 uv) const {
    static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // SetFillOrigin accepts any integer, so the index is limited here.
    const float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    const float sweep = 360.0f * fillAmount_;
    // A clockwise arc ends at the origin angle, because angles grow the other way. From the bottom
    // with a quarter filled, from is -180, wrapped to 180, and to is 270.
    float from = fillClockwise_ ? start - sweep : start;
    from -= std::floor(from / 360.0f) * 360.0f;  // 0 <= from < 360
    const float to = from + sweep;

    const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
    const glm::vec2 uvCentre{(uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f};
    const glm::vec2 uvHalf{(uv.z - uv.x) * 0.5f, (uv.w - uv.y) * 0.5f};
    const Color32 c = Color32::From(color());
    // Maps the unit square onto the rect and the texture alike, so 45 degrees meets the rect's
    // corner even when the rect is not square.
    auto vertex = [&](glm::vec2 unit) {
        glm::vec2 p = centre + unit * half, t = uvCentre + unit * uvHalf;
        return UIVertex::Simple({p.x, p.y, 0}, c, {t.x, t.y, 0, 0});
    };

    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const float q0 = quadrant * 90.0f, q1 = q0 + 90.0f, corner = q0 + 45.0f;
        // The arc may run past 360, and the shifted pass catches that part: 270 to 450 fills the
        // last quadrant unshifted and the first one as 0 to 90.
        for (float shift : {0.0f, -360.0f}) {
            float lo = std::max(q0, from + shift), hi = std::min(q1, to + shift);
            if (hi - lo < 0.01f) continue;
            UIVertex a = vertex({0, 0}), b = vertex(SquareEdgePoint(lo)), d = vertex(SquareEdgePoint(hi));
            // When the arc misses the corner, the repeated point folds the quad into a triangle.
            UIVertex mid = lo < corner && corner < hi ? vertex(SquareEdgePoint(corner)) : d;
            vh.AddUIVertexQuad({a, b, mid, d});
        }
    }
}

}  // namespace engine
