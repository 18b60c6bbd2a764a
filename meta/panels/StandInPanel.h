#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/log/QLog.h"
#include "data/types/GameType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "meta/panels/StandInPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class GameRecorder;

// The base of the stand-in pages: one plain panel whose buttons call the page's handlers by
// node key, a few text and visibility helpers, and closing by itself after a while.
class StandInPanel : public UIPageRelateView<StandInPanelView> {
protected:
    // The handler runs only while this page is alive, so a button that outlives it does nothing.
    template <class P>
    void BindClick(std::string_view key, void (P::*handler)()) {
        engine::Button* button = view->Button(key);
        if (!button) {
            QLog::Error("Stand-in page {0} has no button {1}", ID(), key);
            return;
        }
        engine::Ref<UIController> self(this);
        button->onClick.AddListener([self, handler] {
            if (auto* page = dynamic_cast<P*>(self.get())) (page->*handler)();
        });
    }
    template <class P>
    void BindToggle(std::string_view key, void (P::*handler)(bool)) {
        engine::Toggle* toggle = view->Toggle(key);
        if (!toggle) {
            QLog::Error("Stand-in page {0} has no toggle {1}", ID(), key);
            return;
        }
        engine::Ref<UIController> self(this);
        toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (auto* page = dynamic_cast<P*>(self.get())) (page->*handler)(on);
        });
    }

    void SetText(std::string_view key, std::string text);
    void SetVisible(std::string_view key, bool visible);
    bool IsVisible(std::string_view key) const;
    void CloseSelf();
    // Closes this page after that many seconds of game time unless it is gone by then; returns
    // the timer's id.
    std::uint32_t CloseAfter(float seconds);

public:
    // The mode of the round being played, None in the lobby.
    static GameType CurrentGameType();
    // The running round's record, or null outside a round.
    static const GameRecorder* CurrentRecorder();
};

}  // namespace quell
