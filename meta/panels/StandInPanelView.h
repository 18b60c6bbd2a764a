#pragma once

#include <string_view>

#include "ui/framework/UIMono.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace quell {

// The controls of a stand-in page, looked up by node key when used: the stand-ins share one
// simple layout and differ only in which keys their templates carry.
class StandInPanelView : public UIViewBase {
public:
    engine::Button* Button(std::string_view key) const;
    engine::Text* Text(std::string_view key) const;
    engine::Toggle* Toggle(std::string_view key) const;
    // The node of the key, also when the key names one of its components.
    engine::GameObject* Node(std::string_view key) const;
};

}  // namespace quell
