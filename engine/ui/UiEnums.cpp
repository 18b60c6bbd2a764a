/*
 * Converts the UI enums to and from the names used in templates. A table per enum holds name and
 * value pairs; ToString scans it by value and the Parse functions scan it by name, ignoring case.
 * The second half defines the string accessors of Text, Image, Canvas and CanvasScaler on top of
 * these: a getter copies the ToString result, and a setter parses the name and calls the typed
 * setter, or logs a warning and changes nothing.
 */
#include "engine/ui/UiEnums.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and char may be signed, so the byte
    // goes through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Both sides are lowered, so UPPERLEFT finds upperLeft. The whole name must match, with no
// trimming and no prefixes; an unknown name gives nullopt. N is deduced from the table, so a row
// can be added without touching a count.
template <class E, std::size_t N>
std::optional<E> Lookup(std::string_view name, const std::pair<std::string_view, E> (&table)[N]) {
    std::string key = Lower(name);
    for (const auto& [n, v] : table)
        if (Lower(n) == key) return v;
    return std::nullopt;
}

// The first row with the value wins, so row order decides the spelling: MiddleCenter gives center,
// and left parses to MiddleLeft but reads back as middleLeft. The view points at a string literal
// and stays valid for the whole run. A value with no row gives an empty view.
template <class E, std::size_t N>
std::string_view Name(E value, const std::pair<std::string_view, E> (&table)[N]) {
    for (const auto& [n, v] : table)
        if (v == value) return n;
    return {};
}

// The first name of each value is the one ToString gives.
constexpr std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"upperLeft", TextAnchor::UpperLeft},   {"upperCenter", TextAnchor::UpperCenter},
    {"upperRight", TextAnchor::UpperRight}, {"middleLeft", TextAnchor::MiddleLeft},
    {"center", TextAnchor::MiddleCenter},   {"middleRight", TextAnchor::MiddleRight},
    {"lowerLeft", TextAnchor::LowerLeft},   {"lowerCenter", TextAnchor::LowerCenter},
    {"lowerRight", TextAnchor::LowerRight}, {"middleCenter", TextAnchor::MiddleCenter},
    {"left", TextAnchor::MiddleLeft},       {"right", TextAnchor::MiddleRight},
    {"top", TextAnchor::UpperCenter},       {"bottom", TextAnchor::LowerCenter},
    {"topLeft", TextAnchor::UpperLeft},     {"topRight", TextAnchor::UpperRight},
    {"bottomLeft", TextAnchor::LowerLeft},  {"bottomRight", TextAnchor::LowerRight},
};
constexpr std::pair<std::string_view, HorizontalWrapMode> kHorizontal[] = {
    {"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}};
constexpr std::pair<std::string_view, VerticalWrapMode> kVertical[] = {
    {"truncate", VerticalWrapMode::Truncate}, {"overflow", VerticalWrapMode::Overflow}};
// A new enum value needs a row in its table, or it can be neither parsed nor named.
constexpr std::pair<std::string_view, Image::Type> kImageTypes[] = {
    {"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}};
constexpr std::pair<std::string_view, Image::FillMethod> kFillMethods[] = {
    {"horizontal", Image::FillMethod::Horizontal},
    {"vertical", Image::FillMethod::Vertical},
    {"radial360", Image::FillMethod::Radial360}};
// Short names come first, so screenSpaceCamera is accepted but reads back as camera.
constexpr std::pair<std::string_view, RenderMode> kRenderModes[] = {
    {"overlay", RenderMode::ScreenSpaceOverlay},
    {"camera", RenderMode::ScreenSpaceCamera},
    {"screenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
    {"screenSpaceCamera", RenderMode::ScreenSpaceCamera}};
constexpr std::pair<std::string_view, CanvasScaler::ScaleMode> kScaleModes[] = {
    {"constantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
    {"scaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};

}  // namespace

std::string_view ToString(TextAnchor v) {
    return Name(v, kAnchors);
}
std::string_view ToString(HorizontalWrapMode v) {
    return Name(v, kHorizontal);
}
std::string_view ToString(VerticalWrapMode v) {
    return Name(v, kVertical);
}
std::string_view ToString(Image::Type v) {
    return Name(v, kImageTypes);
}
std::string_view ToString(Image::FillMethod v) {
    return Name(v, kFillMethods);
}
std::string_view ToString(RenderMode v) {
    return Name(v, kRenderModes);
}
std::string_view ToString(CanvasScaler::ScaleMode v) {
    return Name(v, kScaleModes);
}

// Functions can't be overloaded on return type alone, so each parser has its own name. That also
// lets one be passed to SetByName without a cast.
std::optional<TextAnchor> ParseTextAnchor(std::string_view n) {
    return Lookup(n, kAnchors);
}
std::optional<HorizontalWrapMode> ParseHorizontalWrapMode(std::string_view n) {
    return Lookup(n, kHorizontal);
}
std::optional<VerticalWrapMode> ParseVerticalWrapMode(std::string_view n) {
    return Lookup(n, kVertical);
}
std::optional<Image::Type> ParseImageType(std::string_view n) {
    return Lookup(n, kImageTypes);
}
std::optional<Image::FillMethod> ParseFillMethod(std::string_view n) {
    return Lookup(n, kFillMethods);
}
std::optional<RenderMode> ParseRenderMode(std::string_view n) {
    return Lookup(n, kRenderModes);
}
std::optional<CanvasScaler::ScaleMode> ParseScaleMode(std::string_view n) {
    return Lookup(n, kScaleModes);
}

}  // namespace engine

// Name accessors of the classes, for templates.
namespace engine {

namespace {

// set runs only for a known name, so a typo leaves the field as it was. With align given as
// centre, the warning is the owner's name followed by: unknown align 'centre'.
template <class E, class Parse, class Set>
void SetByName(std::string_view owner, std::string_view field, const std::string& name, Parse parse,
               Set set) {
    if (auto v = parse(name))
        set(*v);
    else
        Log::Warning("{}: unknown {} '{}'", owner, field, name);
}

}  // namespace

std::string Text::alignmentName() const {
    return std::string(ToString(alignment()));
}
// Goes through SetAlignment rather than the field, so a name takes the same path as a typed value.
void Text::SetAlignmentName(const std::string& name) {
    SetByName<TextAnchor>(gameObject().name(), "align", name, ParseTextAnchor,
                          [this](TextAnchor v) { SetAlignment(v); });
}
std::string Text::horizontalOverflowName() const {
    return std::string(ToString(horizontalOverflow()));
}
void Text::SetHorizontalOverflowName(const std::string& name) {
    SetByName<HorizontalWrapMode>(gameObject().name(), "horizontalOverflow", name, ParseHorizontalWrapMode,
                                  [this](HorizontalWrapMode v) { SetHorizontalOverflow(v); });
}
std::string Text::verticalOverflowName() const {
    return std::string(ToString(verticalOverflow()));
}
void Text::SetVerticalOverflowName(const std::string& name) {
    SetByName<VerticalWrapMode>(gameObject().name(), "verticalOverflow", name, ParseVerticalWrapMode,
                                [this](VerticalWrapMode v) { SetVerticalOverflow(v); });
}
std::string Image::typeName() const {
    return std::string(ToString(type()));
}
void Image::SetTypeName(const std::string& name) {
    // The warning says type even when the name arrived through the imageType key.
    SetByName<Type>(gameObject().name(), "type", name, ParseImageType, [this](Type v) { SetType(v); });
}
std::string Image::fillMethodName() const {
    return std::string(ToString(fillMethod()));
}
void Image::SetFillMethodName(const std::string& name) {
    SetByName<FillMethod>(gameObject().name(), "fillMethod", name, ParseFillMethod,
                          [this](FillMethod v) { SetFillMethod(v); });
}
std::string Canvas::renderModeName() const {
    return std::string(ToString(renderMode()));
}
// Accepts either spelling, overlay or screenSpaceOverlay, in any letter case.
void Canvas::SetRenderModeName(const std::string& name) {
    SetByName<RenderMode>(gameObject().name(), "renderMode", name, ParseRenderMode,
                          [this](RenderMode v) { SetRenderMode(v); });
}
std::string CanvasScaler::uiScaleModeName() const {
    return std::string(ToString(uiScaleMode()));
}
// The scale modes have no short forms, so the full name is needed, such as scaleWithScreenSize.
void CanvasScaler::SetUiScaleModeName(const std::string& name) {
    SetByName<ScaleMode>(gameObject().name(), "uiScaleMode", name, ParseScaleMode,
                         [this](ScaleMode v) { SetUiScaleMode(v); });
}

}  // namespace engine
