#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Result.h"
#include "engine/ui/InputSource.h"

namespace engine {

// Scripted pointer actions, for end-to-end tests and demos. One action a line; '#' starts a comment.
//
//   <time> down  <pointer> <x> <y>
//   <time> move  <pointer> <x> <y>
//   <time> up    <pointer> [<x> <y>]
//   <time> drag  <pointer> from <x> <y> to <x> <y> steps <n> [over <duration>]
//
// <time> is seconds ("1.25s", unscaled time since the script started) or a frame number ("30f",
// frame 0 being the first frame the script runs); one file uses one unit. <pointer> is
// "finger <id>" or "mouse left|right|middle". Coordinates are in the reference resolution
// (1080 x 1920, origin bottom-left, y up) and are scaled to the screen when the action runs.
// A drag presses at `from`, moves in <n> even steps and releases at `to` <duration> after the press
// (default: one frame, or 0.05 s, per step and one more before the release).
inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

enum class ScriptTimeUnit { Seconds, Frames };
enum class ScriptActionKind { Down, Move, Up };

struct ScriptPointer {
    bool mouse = false;
    int id = 0;  // finger id, or the mouse button's index
    MouseButton button() const { return static_cast<MouseButton>(id); }
    bool operator==(const ScriptPointer&) const = default;
};

struct ScriptAction {
    double time = 0.0;  // in the script's unit
    ScriptActionKind kind = ScriptActionKind::Down;
    ScriptPointer pointer;
    bool hasPosition = false;  // an up may leave the pointer where it is
    glm::vec2 position{0.0f};  // reference coordinates
    int line = 0;
};

struct InputScript {
    ScriptTimeUnit unit = ScriptTimeUnit::Seconds;
    std::vector<ScriptAction> actions;  // in the order they run
    bool usesMouse() const;
};

// The error reads "line 4: ..." (prefixed with the file name when loaded from a file).
Result<InputScript> ParseInputScript(std::string_view text);
Result<InputScript> LoadInputScript(const std::filesystem::path& path);

// Reference coordinates to screen pixels at the current Screen size.
glm::vec2 ReferenceToScreen(glm::vec2 reference);

std::string Describe(const ScriptPointer& pointer);

}  // namespace engine
