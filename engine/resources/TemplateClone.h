#pragma once

#include <memory>
#include <string_view>

namespace engine {

class GameObject;

// The root of every copy, from a template or a live object, is named "<name>(Clone)"; the nodes
// below it keep their names. Game code that wants the bare name renames the copy.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// A deep copy of a live object tree, built detached. Components are copied through their
// registered properties; references into the copied tree are remapped onto the copy, references
// to anything outside it are kept. Components whose type is not registered with a factory are
// left out (with a log line).
std::unique_ptr<GameObject> Instantiate(const GameObject& original);
// The same copy, attached under `parent` once complete (so copying an object under itself is fine).
GameObject* Instantiate(const GameObject& original, GameObject& parent, bool worldPositionStays = false);

}  // namespace engine
