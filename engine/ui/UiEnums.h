/*
 * Declares the two-way link between the UI enumerations and their text names. ToString is one
 * overload set that picks the table by argument type, while each parser has a name of its own
 * because C++ cannot overload on the return type alone.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// The names templates give the UI enumerations ("center", "sliced", "radial360", ...). Parsing
// ignores case; unknown names give nothing.
std::string_view ToString(TextAnchor v);
std::string_view ToString(HorizontalWrapMode v);
std::string_view ToString(VerticalWrapMode v);
std::string_view ToString(Image::Type v);
std::string_view ToString(Image::FillMethod v);
std::string_view ToString(RenderMode v);
std::string_view ToString(CanvasScaler::ScaleMode v);

// An empty optional keeps an unknown name apart from a real enumerator, so test the result before
// reading it.
std::optional<TextAnchor> ParseTextAnchor(std::string_view name);
std::optional<HorizontalWrapMode> ParseHorizontalWrapMode(std::string_view name);
std::optional<VerticalWrapMode> ParseVerticalWrapMode(std::string_view name);
std::optional<Image::Type> ParseImageType(std::string_view name);
std::optional<Image::FillMethod> ParseFillMethod(std::string_view name);
std::optional<RenderMode> ParseRenderMode(std::string_view name);
std::optional<CanvasScaler::ScaleMode> ParseScaleMode(std::string_view name);

}  // namespace engine
