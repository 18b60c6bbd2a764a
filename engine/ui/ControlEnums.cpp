/*
 * Converts the UI control enums to and from their text names. Each enum has one table of name and
 * value pairs, which ToString searches by value through Name and the Parse functions search by
 * name through Lookup, so both directions share the same spellings. A new enum value needs a row
 * in its table; without one it gets an empty name and cannot be parsed.
 */
#include "engine/ui/ControlEnums.h"

#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// Compares byte by byte, so only strings of equal length can match. The casts to unsigned char are
// needed because std::tolower is undefined for negative values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The table is taken by reference to an array so that N is deduced from it and rows can be added
// freely. For the fit modes "MINSIZE" finds minSize, while "min size" is one character longer and
// gives nullopt.
template <class E, std::size_t N>
std::optional<E> Lookup(std::string_view name, const std::pair<std::string_view, E> (&table)[N]) {
    for (const auto& [n, v] : table)
        if (SameIgnoringCase(n, name)) return v;
    return std::nullopt;
}

// Gives an empty view for a value without a row. The names are string literals, so a returned view
// stays valid for the whole run.
template <class E, std::size_t N>
std::string_view Name(E value, const std::pair<std::string_view, E> (&table)[N]) {
    for (const auto& [n, v] : table)
        if (v == value) return n;
    return {};
}

// The spellings in these tables are both what is written out and what is accepted, so renaming one
// makes text that uses the old name unreadable.
constexpr std::pair<std::string_view, GridCorner> kCorners[] = {{"upperLeft", GridCorner::UpperLeft},
                                                                {"upperRight", GridCorner::UpperRight},
                                                                {"lowerLeft", GridCorner::LowerLeft},
                                                                {"lowerRight", GridCorner::LowerRight}};
constexpr std::pair<std::string_view, GridAxis> kAxes[] = {{"horizontal", GridAxis::Horizontal},
                                                           {"vertical", GridAxis::Vertical}};
constexpr std::pair<std::string_view, GridConstraint> kConstraints[] = {
    {"flexible", GridConstraint::Flexible},
    {"fixedColumnCount", GridConstraint::FixedColumnCount},
    {"fixedRowCount", GridConstraint::FixedRowCount}};
constexpr std::pair<std::string_view, FitMode> kFitModes[] = {{"unconstrained", FitMode::Unconstrained},
                                                              {"minSize", FitMode::MinSize},
                                                              {"preferredSize", FitMode::PreferredSize}};
constexpr std::pair<std::string_view, MovementType> kMovementTypes[] = {
    {"unrestricted", MovementType::Unrestricted},
    {"elastic", MovementType::Elastic},
    {"clamped", MovementType::Clamped}};
constexpr std::pair<std::string_view, SlideDirection> kDirections[] = {
    {"leftToRight", SlideDirection::LeftToRight},
    {"rightToLeft", SlideDirection::RightToLeft},
    {"bottomToTop", SlideDirection::BottomToTop},
    {"topToBottom", SlideDirection::TopToBottom}};
constexpr std::pair<std::string_view, SelectionTransition> kTransitions[] = {
    {"none", SelectionTransition::None}, {"colorTint", SelectionTransition::ColorTint}};

}  // namespace

std::string_view ToString(GridCorner v) {
    return Name(v, kCorners);
}
std::string_view ToString(GridAxis v) {
    return Name(v, kAxes);
}
std::string_view ToString(GridConstraint v) {
    return Name(v, kConstraints);
}
std::string_view ToString(FitMode v) {
    return Name(v, kFitModes);
}
std::string_view ToString(MovementType v) {
    return Name(v, kMovementTypes);
}
std::string_view ToString(SlideDirection v) {
    return Name(v, kDirections);
}
std::string_view ToString(SelectionTransition v) {
    return Name(v, kTransitions);
}

// Names within a table differ by more than case, so parsing what ToString gave for a listed value
// returns that value. Spaces are not trimmed, and an empty name gives nullopt.
std::optional<GridCorner> ParseGridCorner(std::string_view name) {
    return Lookup(name, kCorners);
}
std::optional<GridAxis> ParseGridAxis(std::string_view name) {
    return Lookup(name, kAxes);
}
std::optional<GridConstraint> ParseGridConstraint(std::string_view name) {
    return Lookup(name, kConstraints);
}
std::optional<FitMode> ParseFitMode(std::string_view name) {
    return Lookup(name, kFitModes);
}
std::optional<MovementType> ParseMovementType(std::string_view name) {
    return Lookup(name, kMovementTypes);
}
std::optional<SlideDirection> ParseSlideDirection(std::string_view name) {
    return Lookup(name, kDirections);
}
std::optional<SelectionTransition> ParseSelectionTransition(std::string_view name) {
    return Lookup(name, kTransitions);
}

}  // namespace engine
