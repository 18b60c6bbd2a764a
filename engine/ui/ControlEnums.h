#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The enumerations of the layout components and controls, with the names templates give them
// ("preferredSize", "elastic", "leftToRight"). Parsing ignores case; unknown names give nothing.

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
// How a content size fitter sizes its rect on one axis.
enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
// What a scroll rect does when the content is dragged past the viewport's edges.
enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
// Which way a slider or a scrollbar grows with its value.
enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
// How a selectable shows its state on its target graphic.
enum class SelectionTransition { None = 0, ColorTint = 1 };

std::string_view ToString(GridCorner v);
std::string_view ToString(GridAxis v);
std::string_view ToString(GridConstraint v);
std::string_view ToString(FitMode v);
std::string_view ToString(MovementType v);
std::string_view ToString(SlideDirection v);
std::string_view ToString(SelectionTransition v);

std::optional<GridCorner> ParseGridCorner(std::string_view name);
std::optional<GridAxis> ParseGridAxis(std::string_view name);
std::optional<GridConstraint> ParseGridConstraint(std::string_view name);
std::optional<FitMode> ParseFitMode(std::string_view name);
std::optional<MovementType> ParseMovementType(std::string_view name);
std::optional<SlideDirection> ParseSlideDirection(std::string_view name);
std::optional<SelectionTransition> ParseSelectionTransition(std::string_view name);

}  // namespace engine
