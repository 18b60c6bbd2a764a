#pragma once

#include "core/assets/BaseFactory.h"

namespace quell {

// The four kinds of template factory differ only in their folder.
class UIPanelFactory : public BaseFactory {
public:
    UIPanelFactory() { loadPath += "UIPanel/"; }
};

class UIFactory : public BaseFactory {
public:
    UIFactory() { loadPath += "UI/"; }
};

class GameFactory : public BaseFactory {
public:
    GameFactory() { loadPath += "Game/"; }
};

class GameEditorFactory : public BaseFactory {
public:
    GameEditorFactory() { loadPath += "ForEditor/"; }
};

}  // namespace quell
