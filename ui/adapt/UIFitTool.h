#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine

namespace quell {

class UIPage;
class UIPageScreenFrame;

// Classifies the screen as too tall or too wide for the reference layout, then follows page
// activity: it counts the shown pages that ask for a screen frame and insets pages on notched
// screens, as each page's `screenFit` asks.
class UIFitTool {
public:
    enum FitEnum : std::int32_t { Normal = 1, TooHeigh = 2, BangScreen = 4, TooWide = 8 };

    engine::Ref<UIPageScreenFrame> _screenFrame;
    std::int32_t _fitType = Normal;
    int _frameCount = 0;
    static constexpr float _bangOffset = 50.0f;
    engine::Ref<engine::CanvasScaler> _canvasScaler;

    ~UIFitTool();

    void Init(engine::GameObject* g, engine::CanvasScaler* cs);
    void Release();
    bool IsBang();
    void OpenPage(UIPage* p);
    void ClosePage(UIPage* p);
    void PageActiveOrHide(UIPage* p, bool isactive);
    void RefreshFrame() {}

private:
    bool listening_ = false;
};

}  // namespace quell
